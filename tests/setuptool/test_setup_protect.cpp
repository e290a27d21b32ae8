// The protect decision for a changed programming password, the dialog's
// modes, what is remembered, and what goes into the image.
#include <gtest/gtest.h>

#include "setup_harness.h"
#include "platform/code_page.h"
#include "setuptool/info_view.h"
#include "setuptool/protect.h"
#include "setuptool/text_rules.h"

using namespace tmk;
using namespace tmk::setuptool;

namespace {

// What the radio holds before the write. An empty string stands for "none": the test derives
// HasRadioPassword and HasProtectAnswer from the first character.
struct Radio {
    const char* password;
    const char* question;
    const char* answer;
};

// One row of the table: the state of the radio and the memory before the step, the user's replies,
// and what must be seen afterwards. Each row runs with fakes of its own, so rows do not influence
// one another.
struct ProtectCase {
    const char* name;
    Radio radio;
    const char* remembered;  // EnteredAnswer before the write
    const char* newPassword;
    // One entry is used up per opening, in order; std::nullopt is a cancel.
    std::vector<std::optional<ProtectEntry>> entries;  // the dialog's answers
    // Expected:
    std::vector<bool> modes;  // the dialog's openings (true: new question)
    // Expected only where the radio has both a password and an answer and the user gives up. A
    // cancel in the new question mode shows no error.
    bool errorShown;
    // The three written texts are read back from the image, not from the record or from
    // ProtectData.
    const char* writtenPassword;
    const char* writtenQuestion;
    const char* writtenAnswer;
    std::vector<std::string> savedAnswers;
};

// The rows turn on whether the radio holds an answer to check against. With "1234" and "a", the
// entries "b" and "A" both fail, so the comparison is case-sensitive, and a cancel puts "1234"
// back in place of the new "9". With "1234" and no answer there is nothing to check: a cancel
// still writes "77" and leaves the question "rq". A question edited while answering ("q2") is not
// written; the radio keeps "q".
const ProtectCase kCases[] = {
    {"unchanged password", {"1234", "q", "a"}, "", "1234", {}, {}, false, "1234", "q", "a", {}},
    {"remembered answer matches", {"1234", "q", "a"}, "a", "9", {}, {}, false, "9", "q", "a", {"a"}},
    {"two wrong answers then cancel",
     {"1234", "q", "a"}, "x", "9",
     {ProtectEntry{"q", "b"}, ProtectEntry{"q", "A"}, std::nullopt},
     {false, false, false}, true, "1234", "q", "a", {}},
    {"right answer on the second try",
     {"1234", "q", "a"}, "", "9", {ProtectEntry{"q", "b"}, ProtectEntry{"q2", "a"}},
     {false, false}, false, "9", "q", "a", {"a"}},
    {"no password, no answer: new question",
     {"", "", ""}, "", "55", {ProtectEntry{"my phone", "3456"}},
     {true}, false, "55", "my phone", "3456", {"3456"}},
    {"no password but an answer: new question",
     {"", "old q", "old"}, "", "55", {ProtectEntry{"new q", "new"}},
     {true}, false, "55", "new q", "new", {"new"}},
    {"password, no answer, cleared: no dialog", {"1234", "", ""}, "", "", {}, {}, false, "", "", "", {}},
    {"password, no answer, changed, cancel",
     {"1234", "rq", ""}, "", "77", {std::nullopt}, {true}, false, "77", "rq", "", {}},
    {"new question with an empty answer is written, not remembered",
     {"", "", ""}, "", "55", {ProtectEntry{"q only", ""}}, {true}, false, "55", "q only", "", {}},
};

}  // namespace

TEST(SetupProtect, TheProtectStepOfAWrite) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        test::ScriptedPrompter prompter;
        test::FakeProtectDialog dialog;
        test::FakeProtectMemory memory;
        for (const auto& e : c.entries) dialog.entries.push_back(e);
        ProtectUi ui{dialog, memory, prompter, Language::English};

        ProtectData p;
        p.OldPassword.assignWithNul(c.radio.password);
        // No read from a radio runs here, so the flags it would leave behind are set by hand and
        // must agree with the texts.
        p.HasRadioPassword = *c.radio.password != 0;
        p.ProtectQuestion.assignWithNul(c.radio.question);
        p.ProtectAnswer.assignWithNul(c.radio.answer);
        p.HasProtectAnswer = *c.radio.answer != 0;
        p.EnteredAnswer.assignWithNul(c.remembered);
        setuptool::RadioInfoRec rec;
        rec.ProgramPassword = c.newPassword;
        // Both sides are trimmed so that texts are compared, not field contents: "1234" against
        // "1234" gives false, "9" against "1234" gives true.
        p.PasswordChanged = TrimNullStr(rec.ProgramPassword) != TrimNullStr(p.OldPassword);
        InfoImage image;
        // The fill makes a byte the step never wrote recognisable in the check of the password
        // bytes below.
        image.bytes.fill(0xFF);

        RunProtectStep(p, rec, image, ui);

        std::vector<bool> modes;
        // The first member is the mode flag, so this one comparison checks the number of openings,
        // their order and their modes.
        for (const auto& s : dialog.shown) modes.push_back(s.first);
        EXPECT_EQ(modes, c.modes);
        EXPECT_EQ(prompter.texts(), c.errorShown ? std::vector<std::string>{"Protect PassWord Answer Error!"}
                                                 : std::vector<std::string>{});
        EXPECT_EQ(ReadImageText(image, 0x1A4C, 4), c.writtenPassword);
        EXPECT_EQ(ReadImageText(image, 0x1B00, 16), c.writtenQuestion);
        EXPECT_EQ(ReadImageText(image, 0x1B10, 8), c.writtenAnswer);
        // Covers the whole four-byte field: for the password "9" the three bytes after it must
        // have been written as well.
        for (int a = 0x1A4C; a < 0x1A50; ++a) EXPECT_NE(image.at(a), 0xFF);  // erased bytes go back as 0x00
        std::vector<std::string> saved;
        for (const auto& s : memory.saved) saved.push_back(s.answer);
        EXPECT_EQ(saved, c.savedAnswers);
    }
}

// The new question mode starts from the user's own earlier entries, the answering mode from the
// radio's question.
TEST(SetupProtect, DialogStartsWithTheRightTextsAndStoresEntriesCut) {
    test::FakeProtectDialog dialog;
    ProtectData p;
    p.ProtectQuestion.assignWithNul("radio q");
    p.EnteredQuestion.assignWithNul("my q");
    p.EnteredAnswer.assignWithNul("mine");
    // Both texts are too long on purpose: 21 characters for a question of 16, and 11 for an answer
    // of 8.
    dialog.entries.push_back(ProtectEntry{"a question of twenty!", "answer-long"});
    EXPECT_TRUE(OpenProtectDialog(true, p, dialog, CodePage::Windows1252));
    EXPECT_EQ(dialog.shown[0].second.question, "my q");
    EXPECT_EQ(dialog.shown[0].second.answer, "mine");
    EXPECT_EQ(p.EnteredQuestion.raw(), "a question of tw");
    EXPECT_EQ(p.EnteredAnswer.raw(), "answer-l");
    // The only queued entry was used by the first opening, so this one ends as a cancel.
    EXPECT_FALSE(OpenProtectDialog(false, p, dialog, CodePage::Windows1252));
    EXPECT_EQ(dialog.shown[1].second.question, "radio q");
    EXPECT_EQ(p.EnteredAnswer.raw(), "answer-l");  // Cancel keeps the entries
}

// A text longer than its field, in a Chinese start: the field keeps the
// whole characters that fit, on the way to the record, to the radio and to
// what is remembered; never half a character.
TEST(SetupProtect, ATextLongerThanItsFieldKeepsWholeCharacters) {
    // Field lengths count bytes, so the UTF-8 literals are converted first; each Chinese character
    // used here takes two bytes in GB18030.
    const auto gb = [](const char* utf8) { return FromUtf8(utf8, CodePage::GB18030); };
    struct Case {
        const char* name;
        InfoField field;
        const char* entered;
        const char* kept;
    };
    // The leading "A" shifts the two-byte characters so that the field's end falls inside one. The
    // dealer code is 1 + 9 * 2 = 19 bytes for a field of 16: seven characters end at byte 15, the
    // eighth would need bytes 16 and 17, so it is dropped whole. The password has no such shift:
    // its two characters fill the four bytes exactly.
    const Case cases[] = {
        {"password", InfoField::ProgramPassword, "密码12", "密码"},
        {"dealer code", InfoField::DealerCode, "A经销商代码测试一二", "A经销商代码测试"},
        {"protect question", InfoField::ProtectQuestion, "A我的电话号码尾数", "A我的电话号码尾"},
        {"protect answer", InfoField::ProtectAnswer, "A旺财旺财", "A旺财旺"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setuptool::RadioInfoRec rec;
        ProtectData p;
        InfoImage image;
        std::string kept;
        // The protect texts enter through the dialog, the other two through the boxes of the
        // window, so each is cut on its own path.
        if (c.field == InfoField::ProtectQuestion || c.field == InfoField::ProtectAnswer) {
            test::FakeProtectDialog dialog;
            const bool question = c.field == InfoField::ProtectQuestion;
            dialog.entries.push_back(ProtectEntry{question ? gb(c.entered) : "q", question ? "a" : gb(c.entered)});
            ASSERT_TRUE(OpenProtectDialog(true, p, dialog, CodePage::GB18030));
            kept = TrimNullStr(question ? p.EnteredQuestion.view() : p.EnteredAnswer.view());
            // The dialog fills the entered texts only. They are copied by hand because the test
            // calls PutProtectToImage directly instead of running the whole protect step.
            p.ProtectQuestion = p.EnteredQuestion;
            p.ProtectAnswer = p.EnteredAnswer;
        } else {
            InfoView v = ShowByData(rec, p);
            // Box 12 shows the password, box 8 the dealer code.
            v.text[c.field == InfoField::ProgramPassword ? 12 : 8] = gb(c.entered);
            test::ScriptedPrompter prompter;
            GetDataByShow(v, rec, p, prompter, Language::Chinese);
            kept = TrimNullStr(c.field == InfoField::ProgramPassword ? rec.ProgramPassword.view() : rec.DealerCode.view());
            FunBlock fun;
            EncodeDealerInfo(rec, image, fun);
        }
        EXPECT_EQ(kept, gb(c.kept));
        PutProtectToImage(rec, p, image);
        const auto& f = InfoFieldOf(c.field);
        // Converting back to UTF-8 also exposes a half character, which could not yield the
        // expected text.
        EXPECT_EQ(ToUtf8(ReadImageText(image, f.addr, f.len), CodePage::GB18030), c.kept);
    }
}

// A true result means the button stays, false that it hides.
TEST(SetupProtect, ProtectButtonHidesOnlyForAMatchingAnswerAndRemembersIt) {
    test::ScriptedPrompter prompter;
    test::FakeProtectDialog dialog;
    test::FakeProtectMemory memory;
    ProtectUi ui{dialog, memory, prompter, Language::Chinese};
    ProtectData p;
    p.ProtectQuestion.assignWithNul("q");
    p.ProtectAnswer.assignWithNul("Abc");
    // Differs from "Abc" only in case, which is enough to fail; nothing is remembered.
    dialog.entries.push_back(ProtectEntry{"q", "abc"});
    EXPECT_TRUE(ProtectButtonClick(p, ui));
    EXPECT_TRUE(memory.saved.empty());
    dialog.entries.push_back(ProtectEntry{"q edited", "Abc"});
    EXPECT_FALSE(ProtectButtonClick(p, ui));
    ASSERT_EQ(memory.saved.size(), 1u);
    // The question is remembered as the user typed it, not as the radio holds it.
    EXPECT_EQ(memory.saved[0].question, "q edited");
    EXPECT_EQ(memory.saved[0].answer, "Abc");
    // A wrong answer at the button brings no message, unlike in SetProtectPassword below.
    EXPECT_TRUE(prompter.log.empty());
    // The answer error in Chinese.
    p.EnteredAnswer.assignWithNul("x");
    // The remembered "x" does not match and no dialog entry is left, so the question stays
    // unanswered.
    EXPECT_FALSE(SetProtectPassword(p, ui));
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{"您没有正确回答密码保护问题！"});
}

TEST(SetupTextRules, OnlyWhatTheRadiosTextsCanHoldIsTaken) {
    struct Case {
        // A Unicode code point, not a byte of the code page: U+20AC is allowed in Windows-1252,
        // where it is stored as the single byte 0x80.
        char32_t c;
        bool english, chinese;  // a text of the information area, by code page
    };
    const Case cases[] = {
        {U'A', true, true},        {U'7', true, true},     {U'-', true, true},    {U' ', true, true},
        {U'?', true, true},        {U'\t', false, false},  {U'\n', false, false}, {U'\r', false, false},
        {0x1B, false, false},      {0x7F, false, false},   {0x85, false, false},  {U'\u20AC', true, true},
        {U'\u00E9', true, true},   {U'\u00FF', false, true},  // 0xFF ends a text in Windows-1252
        {U'\u4E2D', false, true},  {0x1F600, false, true},
        {0x1000B0, false, false},  // what stands for a byte the code page cannot decode: never typed
    };
    for (const auto& k : cases) {
        EXPECT_EQ(InfoTextCharAllowed(k.c, CodePage::Windows1252), k.english) << std::hex << uint32_t(k.c);
        EXPECT_EQ(InfoTextCharAllowed(k.c, CodePage::GB18030), k.chinese) << std::hex << uint32_t(k.c);
    }
    // Questions and answers are stricter than the other texts: '?' passes in the table above but
    // in neither of these, and an answer takes no blank either.
    for (const CodePage page : {CodePage::Windows1252, CodePage::GB18030}) {
        EXPECT_FALSE(QuestionCharAllowed(U'?', page));
        EXPECT_TRUE(QuestionCharAllowed(U' ', page));
        EXPECT_FALSE(QuestionCharAllowed(U'\n', page));
        EXPECT_FALSE(AnswerCharAllowed(U'?', page));
        EXPECT_FALSE(AnswerCharAllowed(U' ', page));
        EXPECT_TRUE(AnswerCharAllowed(U'x', page));
    }
}
