#pragma once
// How a window turns record bytes into display text and back: the program's
// code page (GB18030 in a Chinese start, Windows-1252 otherwise).
#include <QString>
#include <functional>
#include <string>

namespace tmk {

struct RecordTextCodec {
    std::function<QString(const std::string&)> toText;
    std::function<std::string(const QString&)> toBytes;
};

}  // namespace tmk
