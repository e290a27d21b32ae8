#pragma once
// The setup tool's engine on a virtual clock against the simulated radio,
// with a window, a protect dialog and a settings memory made of plain values.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "comm/session_harness.h"
#include "setuptool/info_view.h"
#include "setuptool/setup_session.h"
#include "support/scripted_prompter.h"

namespace tmk::test {

struct FakeSetupWindow : setuptool::SetupHost {
    setuptool::SetupState& st;
    Prompter& prompter;
    setuptool::InfoView view;
    int16_t firstPort = 9;  // the first port listed (0: none)
    int refills = 0, shows = 0, takes = 0;
    explicit FakeSetupWindow(setuptool::SetupState& s, Prompter& p) : st(s), prompter(p) { showByData(); }
    int16_t refillComPorts() override {
        ++refills;
        return firstPort;
    }
    void showByData() override {
        ++shows;
        view = setuptool::ShowByData(st.gRadioInfo, st.protect);
        for (std::size_t i = 0; i < view.text.size(); ++i)
            setuptool::BoxShown(st.texts, static_cast<int>(i), view.text[i]);
    }
    // The user changes box `index` to the text.
    void type(int index, const std::string& text) {
        view.text[static_cast<std::size_t>(index)] = text;
        setuptool::BoxEdited(st.texts, index, text);
    }
    void getDataByShow() override {
        ++takes;
        setuptool::GetDataByShow(view, st.gRadioInfo, st.protect, prompter, st.gLanguage);
    }
};

struct FakeProtectDialog : setuptool::ProtectDialog {
    std::deque<std::optional<setuptool::ProtectEntry>> entries;  // nullopt: Cancel
    std::vector<std::pair<bool, setuptool::ProtectEntry>> shown;  // mode and the texts it started with
    std::optional<setuptool::ProtectEntry> show(bool newMode, const setuptool::ProtectEntry& initial) override {
        shown.emplace_back(newMode, initial);
        if (entries.empty()) return std::nullopt;
        auto e = entries.front();
        entries.pop_front();
        return e;
    }
};

struct FakeProtectMemory : setuptool::ProtectMemory {
    std::vector<setuptool::ProtectEntry> saved;
    void save(const std::string& q, const std::string& a) override { saved.push_back({q, a}); }
};

struct SetupRig {
    VirtualClock clock;
    sim::SimRadio radio;
    FakeLink link{clock, radio};
    FakeTimer linkTimer{clock}, waitTimer{clock};
    ScriptedPrompter prompter;
    setuptool::SetupState st;
    FakeSetupWindow window{st, prompter};
    FakeProtectDialog dialog;
    FakeProtectMemory memory;
    setuptool::SetupSession session{st, link, linkTimer, waitTimer, window, prompter, dialog, memory};

    SetupRig() {
        st.gComPort = 9;
        st.gRadioInfo = setuptool::InitDefaultRecord({2026, 12, 17, "2026-12-17"});
        // What the window shows counts as the user's unless a test says otherwise.
        for (const auto& [box, field] : setuptool::kWrittenBoxes) st.texts.typed.insert(field);
        window.showByData();
        radio.putText(0x1A10, 0x110, "");  // a clean information area
        radio.memory[0x1A10] = 0xE5;       // option flags, bits 5-7 set
        radio.putText(0x1A11, 5, "RN572");
        radio.memory[0x1A16] = 4;
        radio.putText(0x1A18, 4, "CN01");
        radio.putText(0x1A20, 16, "SIM-000001");
        radio.putText(0x1A40, 8, "MK000001");
        radio.putText(0x1A48, 4, "U001");
        radio.putText(0x1A60, 16, "DEALER");
    }
    // Runs until the operation has ended (or virtual time runs out).
    bool run(int64_t limitMs = 60000) {
        return clock.runUntil([&] { return session.gCommType == 0 || (!linkTimer.isActive() && !waitTimer.isActive()); },
                              clock.now() + limitMs);
    }
    std::vector<std::pair<char, int>> accesses() const {
        std::vector<std::pair<char, int>> v;
        for (const auto& a : radio.accesses()) v.emplace_back(a.kind, a.addr);
        return v;
    }
};

}  // namespace tmk::test
