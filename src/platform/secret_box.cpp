#include "platform/secret_box.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "platform/folders.h"

namespace tmk {

namespace {
constexpr std::string_view kMark = "sbox1:";

bool Ready() {
    static const bool ok = sodium_init() >= 0;
    return ok;
}

std::optional<std::string> ReadKeyFile(const std::string& path) {
    // Never a link, and only a regular file (a named pipe would block the read).
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string key(crypto_secretbox_KEYBYTES + 1, '\0');
    const ssize_t n = ::read(fd, key.data(), key.size());
    ::fchmod(fd, 0600);
    ::close(fd);
    if (n != static_cast<ssize_t>(crypto_secretbox_KEYBYTES)) return std::nullopt;
    key.resize(crypto_secretbox_KEYBYTES);
    return key;
}
}  // namespace

bool SecretBox::IsSealed(std::string_view stored) { return stored.substr(0, kMark.size()) == kMark; }

std::optional<std::string> SecretBox::key(bool create) const {
    if (!Ready()) return std::nullopt;
    // Kept only in a folder of the user's own, judged at each use: a key in
    // a folder that someone else could read or put there is no secret.
    if (SettingsFileRefusal(keyPath_)) return std::nullopt;
    if (auto k = ReadKeyFile(keyPath_)) return k;
    if (!create) return std::nullopt;
    // Something other than a file in the key's place is left alone.
    struct stat st {};
    if (::lstat(keyPath_.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return std::nullopt;
    std::string k(crypto_secretbox_KEYBYTES, '\0');
    randombytes_buf(k.data(), k.size());
    // Written beside, then moved in place: a reader never sees half a key.
    const std::string tmp = keyPath_ + ".new";
    ::unlink(tmp.c_str());
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return std::nullopt;
    const bool written = ::write(fd, k.data(), k.size()) == static_cast<ssize_t>(k.size()) && ::fsync(fd) == 0;
    ::close(fd);
    if (!written || ::rename(tmp.c_str(), keyPath_.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return std::nullopt;
    }
    return k;
}

std::optional<std::string> SecretBox::seal(std::string_view plain) const {
    const auto k = key(true);
    if (!k) return std::nullopt;
    std::vector<unsigned char> out(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size());
    randombytes_buf(out.data(), crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(out.data() + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(plain.data()),
                          plain.size(), out.data(), reinterpret_cast<const unsigned char*>(k->data()));
    std::string b64(sodium_base64_ENCODED_LEN(out.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(b64.data(), b64.size(), out.data(), out.size(), sodium_base64_VARIANT_ORIGINAL);
    b64.resize(std::char_traits<char>::length(b64.c_str()));
    return std::string(kMark) + b64;
}

std::optional<std::string> SecretBox::unseal(std::string_view stored) const {
    if (!IsSealed(stored)) return std::nullopt;
    const auto k = key(false);
    if (!k) return std::nullopt;
    const std::string b64(stored.substr(kMark.size()));
    // Nothing after the mark is no box (and would give the decoder no buffer at all).
    if (b64.empty()) return std::nullopt;
    std::vector<unsigned char> bin(b64.size());
    std::size_t len = 0;
    if (sodium_base642bin(bin.data(), bin.size(), b64.data(), b64.size(), nullptr, &len, nullptr,
                          sodium_base64_VARIANT_ORIGINAL) != 0 ||
        len < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES)
        return std::nullopt;
    std::string plain(len - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES, '\0');
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()), bin.data() + crypto_secretbox_NONCEBYTES,
                                   len - crypto_secretbox_NONCEBYTES, bin.data(),
                                   reinterpret_cast<const unsigned char*>(k->data())) != 0)
        return std::nullopt;
    return plain;
}

}  // namespace tmk
