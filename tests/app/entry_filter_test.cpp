#include <gtest/gtest.h>

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "app/duct_app.h"
#include "app/entry_filter.h"

namespace {

// Types `keys` one code point at a time, each as the text of one key press, the way a
// keyboard delivers characters (QTest::keyClicks would split a surrogate pair in two).
void type_into(QLineEdit* entry, const QString& keys) {
    for (const char32_t cp : keys.toUcs4()) {
        const QString text = QString::fromUcs4(&cp, 1);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(entry, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(entry, &release);
    }
}

// Digits of other scripts, written as code points so the sources stay ASCII.
const QString kArabicIndic35 = QString::fromUcs4(U"\u0663.\u0665");  // 3.5
const QString kFullWidth12 = QString::fromUcs4(U"\uFF11\uFF12");     // 12
const QString kMathBoldZero = QString::fromUcs4(U"\U0001D7CE");      // 0, outside the BMP
const QString kSuperscriptTwo = QString::fromUcs4(U"\u00B2");

// ---- The accepted form ------------------------------------------------------------------

struct FormCase {
    const char* name;
    QString text;
    bool accepted;
};

void PrintTo(const FormCase& c, std::ostream* os) {
    *os << c.name;
}

class NumberFormTest : public ::testing::TestWithParam<FormCase> {};

TEST_P(NumberFormTest, MatchesExactlyTheAcceptedForm) {
    EXPECT_EQ(NUM_POS.matches(GetParam().text), GetParam().accepted);
    const QByteArray utf8 = GetParam().text.toUtf8();
    EXPECT_EQ(NUM_POS.matches(std::string_view(utf8.constData(), utf8.size())),
              GetParam().accepted);
}

INSTANTIATE_TEST_SUITE_P(
    ProposedTexts, NumberFormTest,
    ::testing::Values(
        FormCase{"zero", "0", true}, FormCase{"leading_zeros", "007", true},
        FormCase{"whole", "12", true}, FormCase{"trailing_point", "12.", true},
        FormCase{"fraction", "12.5", true}, FormCase{"point_first", ".5", true},
        FormCase{"point_alone", ".", true}, FormCase{"plus", "+12", true},
        FormCase{"plus_trailing_point", "+12.", true}, FormCase{"plus_point_first", "+.5", true},
        FormCase{"one_line_feed", "12\n", true}, FormCase{"point_line_feed", ".\n", true},
        FormCase{"arabic_indic", kArabicIndic35, true}, FormCase{"full_width", kFullWidth12, true},
        FormCase{"mixed_scripts", QString::fromUcs4(U"1\u0662.\uFF13"), true},
        FormCase{"outside_bmp", kMathBoldZero + "." + kMathBoldZero, true},
        FormCase{"empty", "", false}, FormCase{"plus_alone", "+", false},
        FormCase{"plus_point", "+.", false}, FormCase{"minus", "-5", false},
        FormCase{"plus_after", "5+", false}, FormCase{"two_plus", "++5", false},
        FormCase{"two_points", "1.2.3", false}, FormCase{"exponent", "1e5", false},
        FormCase{"comma", "1,5", false}, FormCase{"blank_after", "12 ", false},
        FormCase{"tab_after", "12\t", false}, FormCase{"carriage_return", "12\r", false},
        FormCase{"two_line_feeds", "12\n\n", false}, FormCase{"blank_before", " 12", false},
        FormCase{"line_feed_before", "\n12", false}, FormCase{"line_feed_alone", "\n", false},
        FormCase{"superscript_two", kSuperscriptTwo, false},
        FormCase{"vulgar_half", QString::fromUcs4(U"\u00BD"), false},
        FormCase{"lone_surrogate", QString(QChar(0xD835)), false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(NumberForm, RejectsMalformedUtf8) {
    EXPECT_FALSE(NUM_POS.matches(std::string_view("1\xC3")));
    EXPECT_FALSE(NUM_POS.matches(std::string_view("\xFF")));
}

// ---- The decision -----------------------------------------------------------------------

TEST(JudgeNumberEdit, AppliesTheFirstRuleThatFits) {
    // Not "key": allowed whatever the text.
    EXPECT_TRUE(judge_number_edit("-17.78", "-17.78", "1", "forced"));
    // A deletion: allowed whatever it leaves.
    EXPECT_TRUE(judge_number_edit("+", "5", "0", "key"));
    EXPECT_TRUE(judge_number_edit("-17.7", "8", "0", "key"));
    // Empty text.
    EXPECT_TRUE(judge_number_edit("", "", "1", "key"));
    // Otherwise the form decides; any action other than "0" counts as an insertion.
    EXPECT_TRUE(judge_number_edit("12", "2", "1", "key"));
    EXPECT_FALSE(judge_number_edit("+", "+", "1", "key"));
    EXPECT_FALSE(judge_number_edit("1e", "e", "-1", "key"));
}

// ---- The validator on real entries ------------------------------------------------------

struct Judged {
    QString new_value, chr, action, vtype;
    bool operator==(const Judged&) const = default;
};

void PrintTo(const Judged& j, std::ostream* os) {
    *os << "(" << j.new_value.toStdString() << ", " << j.chr.toStdString() << ", "
        << j.action.toStdString() << ", " << j.vtype.toStdString() << ")";
}

class FilteredEntry : public ::testing::Test {
protected:
    FilteredEntry()
        : validator([this](const QString& v, const QString& c, const QString& a, const QString& t) {
              judged.push_back({v, c, a, t});
              return judge_number_edit(v, c, a, t);
          }) {
        validator.attach(&entry);
    }

    void type(const QString& keys) { type_into(&entry, keys); }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(&entry, k, mods);
    }

    std::vector<Judged> judged;
    EntryValidator validator;
    QLineEdit entry;
};

struct TypingCase {
    const char* name;
    QString keys;   // typed one character at a time into an empty entry
    QString stays;  // what the entry holds afterwards
};

void PrintTo(const TypingCase& c, std::ostream* os) {
    *os << c.name;
}

class TypingTest : public FilteredEntry, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(TypingTest, KeepsOnlyTheAcceptedPrefixes) {
    type(GetParam().keys);
    EXPECT_EQ(entry.text(), GetParam().stays);
}

INSTANTIATE_TEST_SUITE_P(
    KeyByKey, TypingTest,
    ::testing::Values(
        TypingCase{"zero", "0", "0"}, TypingCase{"leading_zeros", "007", "007"},
        TypingCase{"trailing_point", "12.", "12."}, TypingCase{"fraction", "12.5", "12.5"},
        TypingCase{"point_first", ".5", ".5"}, TypingCase{"point_alone", ".", "."},
        TypingCase{"zero_forms", "0.0", "0.0"},
        // A plus sign is refused into an empty entry, so "+12" typed in order gives 12.
        TypingCase{"plus_first", "+12", "12"}, TypingCase{"plus_point", "+.", "."},
        TypingCase{"arabic_indic", kArabicIndic35, kArabicIndic35},
        TypingCase{"full_width", kFullWidth12, kFullWidth12}, TypingCase{"minus", "-5", "5"},
        TypingCase{"plus_after", "5+", "5"}, TypingCase{"two_plus", "++5", "5"},
        TypingCase{"two_points", "1.2.3", "1.23"}, TypingCase{"exponent", "1e5", "15"},
        TypingCase{"comma", "1,5", "15"}, TypingCase{"blank_and_tab", "1 2\t", "12"},
        TypingCase{"blank_before", " 12", "12"}, TypingCase{"superscript_two", kSuperscriptTwo, ""},
        TypingCase{"letters", "abc", ""}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(FilteredEntry, PlusSignInFrontOfANumber) {
    type("5");
    key(Qt::Key_Home);
    type("+");
    EXPECT_EQ(entry.text(), "+5");
    type("+");
    EXPECT_EQ(entry.text(), "+5");

    entry.clear();
    type(".5");
    key(Qt::Key_Home);
    type("+");
    EXPECT_EQ(entry.text(), "+.5");
}

TEST_F(FilteredEntry, DeletionsAlwaysGoThrough) {
    type("5");
    key(Qt::Key_Home);
    type("+");
    key(Qt::Key_End);
    key(Qt::Key_Backspace);
    EXPECT_EQ(entry.text(), "+");
    key(Qt::Key_Backspace);
    EXPECT_EQ(entry.text(), "");

    type(".5");
    key(Qt::Key_Home);
    type("+");
    key(Qt::Key_End);
    key(Qt::Key_Backspace);
    EXPECT_EQ(entry.text(), "+.");
    key(Qt::Key_Home);
    key(Qt::Key_Delete);
    EXPECT_EQ(entry.text(), ".");
    key(Qt::Key_Delete);
    EXPECT_EQ(entry.text(), "");
}

TEST_F(FilteredEntry, ReportsTheProposedTextTheRunAndTheKindOfAction) {
    type("1");
    type("2");
    key(Qt::Key_Home);
    key(Qt::Key_Delete);
    type("x");
    validator.program_write(&entry, "-3");
    EXPECT_EQ(judged, (std::vector<Judged>{{"1", "1", "1", "key"},
                                           {"12", "2", "1", "key"},
                                           {"2", "1", "0", "key"},
                                           {"x2", "x", "1", "key"},
                                           {"-3", "-3", "1", "forced"}}));
    EXPECT_EQ(entry.text(), "-3");
}

TEST_F(FilteredEntry, ProgramWritesAreNeverRefused) {
    for (const QString& text : {QString("-17.78"), QString("abc"), QString("1e5"),
                                QString("12\n\n"), QString("+"), QString("")}) {
        validator.program_write(&entry, text);
        EXPECT_EQ(entry.text(), text);
    }
}

TEST_F(FilteredEntry, AfterANegativeProgramWriteOnlyDeletionsWork) {
    validator.program_write(&entry, "-17.78");
    type("1");
    EXPECT_EQ(entry.text(), "-17.78");
    key(Qt::Key_Home);
    type("5");
    EXPECT_EQ(entry.text(), "-17.78");

    key(Qt::Key_End);
    key(Qt::Key_Backspace);
    EXPECT_EQ(entry.text(), "-17.7");
    type("9");
    EXPECT_EQ(entry.text(), "-17.7");

    key(Qt::Key_Home);
    key(Qt::Key_Delete);
    EXPECT_EQ(entry.text(), "17.7");
    type("5");
    EXPECT_EQ(entry.text(), "517.7");
}

TEST_F(FilteredEntry, UndoCannotBringARefusedTextBack) {
    validator.program_write(&entry, "-0.00");
    key(Qt::Key_Home);
    key(Qt::Key_Delete);
    ASSERT_EQ(entry.text(), "0.00");
    // Undo would re-insert the minus sign, an insertion the filter refuses.
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(entry.text(), "0.00");
    // And the entry still refuses insertions that do not fit.
    type("-");
    EXPECT_EQ(entry.text(), "0.00");
    type("1");
    EXPECT_EQ(entry.text(), "0.001");
}

TEST_F(FilteredEntry, DigitsOutsideTheBasicPlaneCount) {
    type(kMathBoldZero);
    EXPECT_EQ(entry.text(), kMathBoldZero);
    type(".");
    type(kMathBoldZero);
    EXPECT_EQ(entry.text(), kMathBoldZero + "." + kMathBoldZero);
    // Deleting one code point removes both of its UTF-16 units.
    key(Qt::Key_Backspace);
    EXPECT_EQ(entry.text(), kMathBoldZero + ".");
}

TEST_F(FilteredEntry, AttachingAgainKeepsOneRecord) {
    validator.program_write(&entry, "-1");
    validator.attach(&entry);
    validator.attach(&entry);
    type("2");
    EXPECT_EQ(entry.text(), "-1");
    key(Qt::Key_Home);
    key(Qt::Key_Delete);
    type("2");
    EXPECT_EQ(entry.text(), "21");
    EXPECT_EQ(judged.back(), (Judged{"21", "2", "1", "key"}));
}

TEST(SharedValidator, JudgesEachEntryAgainstItsOwnText) {
    EntryValidator validator(judge_number_edit);
    QLineEdit negative, empty, same;
    for (QLineEdit* e : {&negative, &empty, &same}) {
        validator.attach(e);
    }
    validator.program_write(&negative, "-17.78");
    validator.program_write(&same, "-17.78");

    type_into(&empty, "5");
    EXPECT_EQ(empty.text(), "5");
    type_into(&negative, "5");
    EXPECT_EQ(negative.text(), "-17.78");
    // An edit leaving one entry with another's text is still judged as that entry's edit.
    QTest::keyClick(&same, Qt::Key_Backspace);
    type_into(&negative, "8");
    EXPECT_EQ(negative.text(), "-17.78");
    QTest::keyClick(&negative, Qt::Key_Backspace);
    EXPECT_EQ(negative.text(), "-17.7");
    EXPECT_EQ(same.text(), "-17.7");
    type_into(&same, "8");
    EXPECT_EQ(same.text(), "-17.7");
}

TEST(SharedValidator, ForgetsEntriesThatAreGone) {
    EntryValidator validator(judge_number_edit);
    QLineEdit kept;
    validator.attach(&kept);
    {
        auto gone = std::make_unique<QLineEdit>();
        validator.attach(gone.get());
        validator.program_write(gone.get(), "7");
    }
    type_into(&kept, "7x");
    EXPECT_EQ(kept.text(), "7");
}

// ---- In the window ----------------------------------------------------------------------

TEST(WindowEntries, AllFiveFilteredEntriesShareTheFilter) {
    DuctApp app;
    // The roughness entry takes the user's edits under "Custom" only.
    auto* combo = app.findChild<QComboBox*>("combo");
    const int custom = combo->findText("Custom");
    combo->setCurrentIndex(custom);
    emit combo->activated(custom);

    for (const char* name : {"temp", "entry_roughness", "first_entry", "second_entry", "entry_w"}) {
        SCOPED_TRACE(name);
        auto* entry = app.findChild<QLineEdit*>(name);
        ASSERT_NE(entry, nullptr);
        ASSERT_FALSE(entry->isReadOnly());
        QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(entry, Qt::Key_Backspace);
        type_into(entry, "-+2e.5x ");
        EXPECT_EQ(entry->text(), "2.5");
        QTest::keyClick(entry, Qt::Key_Home);
        type_into(entry, "+");
        EXPECT_EQ(entry->text(), "+2.5");
    }
    // The height entry is the program's alone.
    EXPECT_TRUE(app.findChild<QLineEdit*>("entry_h")->isReadOnly());
}

}  // namespace
