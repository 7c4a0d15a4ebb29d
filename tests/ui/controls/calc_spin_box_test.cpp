/*
 * Tests a spin box that holds a number clamped to a range, shows it as text in a line edit, and
 * takes typed or pasted text over only on commit: on leaving the field, on Return or Enter, or
 * just before a step. The fixture window also holds a second spin box, a push button and a combo
 * box, so that focus has somewhere to move. The helpers type characters, deliver spontaneous wheel
 * events to the editor and replace the whole text. Each case first calls SetCommitted, so no
 * pending text carries over from the one before.
 */
#include "ui/controls/calc_spin_box.h"

#include "tests/ui/controls/qt_test_support.h"
#include "ui/controls/calc_combo_box.h"
#include "ui/controls/spin_text.h"
#include "ui/theme/theme.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <vector>

namespace {

// Types like a keyboard would; characters outside ASCII arrive as text
// with no key code of their own, as from an input method.
void Type(QLineEdit* editor, const QString& text)
{
    for (QChar ch : text) {
        // ASCII goes through keyClick, which supplies both a key code and the text, e.g. '7' or
        // '.'.
        if (ch.unicode() < 0x80) {
            QTest::keyClick(editor, static_cast<char>(ch.unicode()));
        } else {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(editor, &press);
        }
    }
}

// A wheel event as the platform delivers it: over the text field, which
// does not use it, so that it has to reach the box.
void Wheel(CalcSpinBox& box, int angle)
{
    QLineEdit* editor = box.Editor();
    const QPointF centre = QRectF(editor->rect()).center();
    QWheelEvent event(centre, editor->mapToGlobal(centre), QPoint(), QPoint(0, angle), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // A spontaneous event passed to notify is delivered as from the platform, so the editor, which
    // ignores the wheel, passes it on to the box.
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::instance()->notify(editor, &event);
}

// Fixes the range at 1..5000, the bounds behind every clamp below, e.g. 9999 to 5000 and 0 to 1.
class CalcSpinBoxTest : public testing::Test {
protected:
    void SetUp() override
    {
        spin = new CalcSpinBox(&window);
        spin->setGeometry(10, 10, 126, 31);
        spin->SetRange(1, 5000);
        spin->SetStep(1);
        other = new CalcSpinBox(&window);
        other->setGeometry(10, 50, 126, 31);
        other->SetRange(1, 2000);
        button = new QPushButton(QStringLiteral("Calculate"), &window);
        button->setGeometry(10, 90, 100, 30);
        combo = new CalcComboBox(&window);
        combo->setGeometry(10, 130, 160, 30);
        combo->addItems({"a", "b", "c"});
        combo->setCurrentIndex(0);
        window.resize(300, 200);
        ShowActive(window);
        // Every test starts with 25 held and "25" shown.
        SetCommitted(25);
    }

    // Gives the box a committed value with nothing pending.
    void SetCommitted(double value)
    {
        // SetValue alone can leave rewritten text waiting to be committed, as
        // CodeRewrittenTextCommitsOnFocusInAndOut shows, so Commit follows it.
        spin->SetValue(value);
        spin->Commit();
    }

    // Clicks into the field and replaces its whole text by typing.
    void TypeOver(const QString& text)
    {
        QTest::mouseClick(spin->Editor(), Qt::LeftButton);
        ASSERT_TRUE(spin->Editor()->hasFocus());
        spin->Editor()->selectAll();
        // Backspace deletes the selected text; typing nothing would leave the old text in place,
        // so the "" cases would not see an empty field.
        if (text.isEmpty())
            QTest::keyClick(spin->Editor(), Qt::Key_Backspace);
        Type(spin->Editor(), text);
    }

    // The push button takes the focus on click, so the editor loses it and commits.
    void Leave() { QTest::mouseClick(button, Qt::LeftButton); }

    QString Text() const { return spin->Editor()->text(); }

    QWidget window;
    CalcSpinBox* spin = nullptr;
    CalcSpinBox* other = nullptr;
    QPushButton* button = nullptr;
    CalcComboBox* combo = nullptr;
};

// 17.5 and 12.5 are held exactly but shown as "18" and "12", halves going to the even neighbour;
// 4999.5 lies inside the range and is held, shown as "5000".
TEST_F(CalcSpinBoxTest, CodeKeepsTheFractionAndShowsHalvesToEven)
{
    struct Case {
        double set;
        double held;
        const char* shown;
    };
    const Case cases[] = {
        {0, 1, "1"}, {-3, 1, "1"}, {17.5, 17.5, "18"}, {12.5, 12.5, "12"}, {8.75, 8.75, "9"},
        {9999, 5000, "5000"}, {4999.5, 4999.5, "5000"},
    };
    for (const Case& c : cases) {
        // Starting from 3 makes each SetValue a change, so the text is rewritten every time.
        SetCommitted(3);
        spin->SetValue(c.set);
        EXPECT_EQ(spin->Value(), c.held) << c.set;
        EXPECT_EQ(Text(), QString(c.shown)) << c.set;
    }
}

TEST_F(CalcSpinBoxTest, CodeLeavesTheTextAloneUnlessTheValueChanges)
{
    TypeOver("77");
    spin->SetValue(25); // the value it already has
    EXPECT_EQ(Text(), QString("77"));
    spin->SetValue(0); // clamps to 1, then differs
    EXPECT_EQ(Text(), QString("1"));
    // Holding 1 makes the later clamp of -5 land on the value already held.
    SetCommitted(1);
    TypeOver("77");
    spin->SetValue(-5); // clamps to the 1 it holds
    EXPECT_EQ(Text(), QString("77"));
}

// "1a2.3,b -+" is filtered to "123-+" while typing; on commit that text is refused and the held 25
// is shown again, as it is for "" and "+". "+0042" commits as 42 and is shown again as "42".
TEST_F(CalcSpinBoxTest, TypedTextCommitsOnLeavingAndOnEnter)
{
    enum class Commit { FocusOut, Return, KeypadEnter };
    struct Case {
        QString typed;
        const char* shownWhileTyping;
        Commit by;
        double value;
        const char* shown;
    };
    const Case cases[] = {
        {"9999", "9999", Commit::FocusOut, 5000, "5000"},
        {"0", "0", Commit::FocusOut, 1, "1"},
        {"-7", "-7", Commit::Return, 1, "1"},
        {"42", "42", Commit::KeypadEnter, 42, "42"},
        {"+0042", "+0042", Commit::FocusOut, 42, "42"},
        {"", "", Commit::FocusOut, 25, "25"},
        {"+", "+", Commit::Return, 25, "25"},
        {"1a2.3,b -+", "123-+", Commit::FocusOut, 25, "25"},
        {QString::fromUtf16(u"3\u0663\u06F47"), "37", Commit::Return, 37, "37"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        SetCommitted(25);
        TypeOver(c.typed);
        EXPECT_EQ(Text(), QString(c.shownWhileTyping));
        EXPECT_EQ(spin->Value(), 25); // nothing is taken over while typing
        switch (c.by) {
        case Commit::FocusOut: Leave(); break;
        case Commit::Return: QTest::keyClick(spin->Editor(), Qt::Key_Return); break;
        case Commit::KeypadEnter: QTest::keyClick(spin->Editor(), Qt::Key_Enter, Qt::KeypadModifier); break;
        }
        EXPECT_EQ(spin->Value(), c.value);
        EXPECT_EQ(Text(), QString(c.shown));
    }
}

TEST_F(CalcSpinBoxTest, PastedTextIsFilteredAndCommits)
{
    struct Case {
        QString pasted;
        QString shown;
        double value;
    };
    const QString nines(1000, u'9');
    const Case cases[] = {
        {"x9 y8", "98", 98},
        {QString::fromUtf16(u"1\u202F234"), "1234", 1234},
        {nines, nines, 5000},
        {"-" + nines, "-" + nines, 1},
        {"abc", "", 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pasted.left(20).toStdString());
        SetCommitted(25);
        QGuiApplication::clipboard()->setText(c.pasted);
        // An empty field, so that the paste replaces nothing.
        TypeOver(QString());
        QTest::keyClick(spin->Editor(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(Text(), c.shown);
        QTest::keyClick(spin->Editor(), Qt::Key_Return);
        EXPECT_EQ(spin->Value(), c.value);
        EXPECT_EQ(Text(), SpinTextFor(c.value));
    }
}

// A refused edit leaves text and selection as they were and lights the cue. "x9" over the whole of
// "250" still puts in the allowed "9" yet shows the cue for the refused part. "-12" pasted over
// the "5" yields "2-120" with no cue, since a sign is allowed anywhere while editing.
TEST_F(CalcSpinBoxTest, AnEditWithNothingAllowedLeavesTextAndSelectionAsTheyWere)
{
    enum class How { Type, Paste };
    struct Case {
        How how;
        QString input;
        int selectionStart; // -1: no selection, the caret after the second digit
        int selectionLength;
        QString text;
        QString selected;
        bool refused;
    };
    const Case cases[] = {
        {How::Type, "a", 0, 3, "250", "250", true},    // Ctrl+A, then a letter
        {How::Type, ".", 1, 1, "250", "5", true},
        {How::Type, ".", -1, 0, "250", "", true},
        {How::Paste, "abc ,.", 0, 3, "250", "250", true},
        {How::Paste, "x9", 0, 3, "9", "", true},       // the allowed part stays
        {How::Type, "7", 0, 3, "7", "", false},
        {How::Paste, "-12", 1, 1, "2-120", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input.toStdString());
        SetCommitted(250);
        QLineEdit* editor = spin->Editor();
        editor->setFocus();
        // Lets the previous case's cue run out, so that the check below starts with no cue.
        QTest::qWait(Theme::RefusedKeyCueMs + 50); // the last case's cue is out
        ASSERT_FALSE(spin->RefusedCueShown());
        // Caret at 2 sits between "25" and "0" of "250".
        if (c.selectionStart < 0)
            editor->setCursorPosition(2);
        else
            editor->setSelection(c.selectionStart, c.selectionLength);
        if (c.how == How::Type) {
            Type(editor, c.input);
        } else {
            QGuiApplication::clipboard()->setText(c.input);
            QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        }
        EXPECT_EQ(Text(), c.text);
        EXPECT_EQ(editor->selectedText(), c.selected);
        if (c.selectionStart < 0) {
            EXPECT_EQ(editor->cursorPosition(), 2);
        }
        EXPECT_EQ(spin->RefusedCueShown(), c.refused);
    }
}

TEST_F(CalcSpinBoxTest, RefusedCueLightsTheOutlineForAMoment)
{
    // The pixel on the left edge at mid-height belongs to the outline; its colour before typing is
    // the one it must return to.
    const QPoint edge(0, spin->height() / 2);
    const QColor fill = spin->grab().toImage().pixelColor(edge);
    spin->Editor()->setFocus();
    // With the caret at the end, "1" makes "251" and "." is refused, which lights the outline.
    Type(spin->Editor(), "1.");
    EXPECT_EQ(Text(), "251"); // typing goes on: the caret was at the end
    EXPECT_EQ(spin->grab().toImage().pixelColor(edge), Theme::RefusedKeyOutline);
    // The outline must go back to its fill within three times the cue's length.
    QTRY_COMPARE_WITH_TIMEOUT(spin->grab().toImage().pixelColor(edge), fill, Theme::RefusedKeyCueMs * 3);
    EXPECT_TRUE(spin->Editor()->hasFocus());
}

// Escape shows the held value again, selected, and drops the typed "777", so leaving afterwards
// has nothing to commit.
TEST_F(CalcSpinBoxTest, EscapePutsBackTheValueTextSelected)
{
    TypeOver("777");
    QTest::keyClick(spin->Editor(), Qt::Key_Escape);
    EXPECT_EQ(Text(), QString("25"));
    EXPECT_EQ(spin->Editor()->selectedText(), QString("25"));
    EXPECT_EQ(spin->Value(), 25);
    Leave();
    EXPECT_EQ(spin->Value(), 25);
}

// A text that code rewrote waits to be committed like a typed one.
TEST_F(CalcSpinBoxTest, CodeRewrittenTextCommitsOnFocusInAndOut)
{
    struct Case {
        double committed;
        double set;
        const char* shown;
        double afterLeaving;
    };
    // Leaving commits the shown text, not the value set by code: 17.5 shown as "18" becomes 18.
    // With 18 held, SetValue(17.5) leaves the text at "18", so nothing is pending and 17.5 stays.
    const Case cases[] = {
        {1, 17.5, "18", 18},
        {1, 12.5, "12", 12},
        {1, 8.75, "9", 9},
        {18, 17.5, "18", 17.5}, // the text did not change: nothing to commit
        {1, 0, "1", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        SetCommitted(c.committed);
        spin->SetValue(c.set);
        EXPECT_EQ(Text(), QString(c.shown));
        QTest::mouseClick(spin->Editor(), Qt::LeftButton);
        ASSERT_TRUE(spin->Editor()->hasFocus());
        // The expression repeats the clamp at the lower bound: 0 is held as 1.
        EXPECT_EQ(spin->Value(), c.set < 1 ? 1 : c.set); // focusing alone commits nothing
        Leave();
        EXPECT_EQ(spin->Value(), c.afterLeaving);
        EXPECT_EQ(Text(), QString(c.shown));
    }
}

// Pending text is committed before a step, so 17.5 shown as "18" steps to 19, not 18.5; typed
// "9999" commits 5000 and then steps down to 4999; empty text restores 25 and steps to 26. Steps
// clamp: 3 - 5 gives 1, 4998 + 5 gives 5000. PageUp and PageDown neither step nor commit: 25 stays
// while "40" is shown.
TEST_F(CalcSpinBoxTest, SteppingCommitsTheShownTextFirst)
{
    enum class Act { DecButton, IncButton, KeyUp, KeyDown, WheelUp, WheelDown, PageUp, PageDown };
    struct Case {
        const char* name;
        double step;
        double set;        // from code, after committing 25
        const char* typed; // then typed over, unless null
        Act act;
        double value;
    };
    const Case cases[] = {
        {"pending 18 up", 1, 17.5, nullptr, Act::IncButton, 19},
        {"pending 18 down", 1, 17.5, nullptr, Act::DecButton, 17},
        {"typed, key up", 1, 25, "40", Act::KeyUp, 41},
        {"typed, key down", 1, 25, "40", Act::KeyDown, 39},
        {"typed, wheel away", 1, 25, "40", Act::WheelUp, 41},
        {"typed, wheel towards", 1, 25, "40", Act::WheelDown, 39},
        {"typed above max", 1, 25, "9999", Act::DecButton, 4999},
        {"typed nothing", 1, 25, "", Act::IncButton, 26},
        {"at max", 1, 5000, nullptr, Act::IncButton, 5000},
        {"at max, key", 1, 5000, nullptr, Act::KeyUp, 5000},
        {"at min", 1, 1, nullptr, Act::DecButton, 1},
        {"at min, wheel", 1, 1, nullptr, Act::WheelDown, 1},
        {"step 5", 5, 3, nullptr, Act::KeyUp, 8},
        {"step 5 below min", 5, 3, nullptr, Act::DecButton, 1},
        {"step 5 above max", 5, 4998, nullptr, Act::IncButton, 5000},
        {"page up is no step", 1, 25, "40", Act::PageUp, 25},
        {"page down is no step", 1, 25, "40", Act::PageDown, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetCommitted(25);
        // The fixture is shared by all cases, so each one sets its own step.
        spin->SetStep(c.step);
        spin->SetValue(c.set);
        if (c.typed)
            TypeOver(c.typed);
        switch (c.act) {
        case Act::DecButton: QTest::mouseClick(spin->DecrementButton(), Qt::LeftButton); break;
        case Act::IncButton: QTest::mouseClick(spin->IncrementButton(), Qt::LeftButton); break;
        case Act::KeyUp: QTest::keyClick(spin->Editor(), Qt::Key_Up); break;
        case Act::KeyDown: QTest::keyClick(spin->Editor(), Qt::Key_Down); break;
        case Act::WheelUp: Wheel(*spin, 120); break;
        case Act::WheelDown: Wheel(*spin, -120); break;
        case Act::PageUp: QTest::keyClick(spin->Editor(), Qt::Key_PageUp); break;
        case Act::PageDown: QTest::keyClick(spin->Editor(), Qt::Key_PageDown); break;
        }
        EXPECT_EQ(spin->Value(), c.value);
        // After PageUp or PageDown the field still shows the typed "40", which is not the text for
        // the value.
        if (c.act != Act::PageUp && c.act != Act::PageDown) {
            EXPECT_EQ(Text(), SpinTextFor(c.value));
        }
        // Moves the focus off the field, so the next case's click focuses it afresh; whatever this
        // commits, SetCommitted(25) overrides.
        Leave();
    }
}

TEST_F(CalcSpinBoxTest, WheelStepsOnlyOnWholeNotches)
{
    struct Case {
        std::vector<int> angles;
        double value;
    };
    // Part notches add up to 120 before a step: 60+60 makes one, 60-60+60 leaves 60 and none, and
    // three times 90 makes two steps with 30 left over, giving 27.
    const Case cases[] = {
        {{120}, 26}, {{-120}, 24}, {{240}, 27}, {{60}, 25}, {{60, 60}, 26},
        {{60, -60, 60}, 25}, {{-60, -60}, 24}, {{90, 90, 90}, 27},
    };
    for (const Case& c : cases) {
        // A fresh box, so that no part-notch is left from the previous case.
        CalcSpinBox box(&window);
        // No SetStep is made here, and each whole notch moves the value by one.
        box.setGeometry(150, 10, 126, 31);
        box.SetRange(1, 5000);
        box.SetValue(25);
        box.show();
        for (int angle : c.angles)
            Wheel(box, angle);
        EXPECT_EQ(box.Value(), c.value) << testing::PrintToString(c.angles);
    }
}

TEST_F(CalcSpinBoxTest, HeldButtonStepsOnceAndTakesTheFocus)
{
    QTest::mousePress(spin->IncrementButton(), Qt::LeftButton);
    EXPECT_TRUE(spin->Editor()->hasFocus());
    // Holding for longer than the repeat delay plus four intervals would give several steps if the
    // button repeated; the value 26 shows a single step.
    QTest::qWait(spin->IncrementButton()->autoRepeatDelay() + 4 * spin->IncrementButton()->autoRepeatInterval());
    QTest::mouseRelease(spin->IncrementButton(), Qt::LeftButton);
    EXPECT_EQ(spin->Value(), 26);
}

// A click elsewhere takes the focus, so the box commits before the clicked
// control's handler runs.
TEST_F(CalcSpinBoxTest, ClickingAnotherControlCommitsBeforeItsHandler)
{
    std::vector<double> seen;

    TypeOver("300");
    const auto onButton = QObject::connect(button, &QPushButton::clicked, [&] { seen.push_back(spin->Value()); });
    QTest::mouseClick(button, Qt::LeftButton);
    QObject::disconnect(onButton);

    TypeOver("400");
    // Clicking the other box's button moves the focus to that box's editor, so this box has
    // already committed 400.
    QTest::mouseClick(other->IncrementButton(), Qt::LeftButton);
    seen.push_back(spin->Value());
    EXPECT_TRUE(other->Editor()->hasFocus());

    TypeOver("500");
    QObject::connect(combo, &CalcComboBox::Change, [&] { seen.push_back(spin->Value()); });
    // The click opens the list; Down and Return choose "b", and Change runs with 500 already
    // committed.
    QTest::mouseClick(combo, Qt::LeftButton);
    ASSERT_TRUE(combo->view()->isVisible());
    QTest::keyClick(combo->view(), Qt::Key_Down);
    QTest::keyClick(combo->view(), Qt::Key_Return);

    EXPECT_EQ(seen, (std::vector<double>{300, 400, 500}));
}

TEST_F(CalcSpinBoxTest, ButtonsAreSquaresAtTheEnds)
{
    // In a 126 by 31 box, the buttons are 25 pixels square, inset by 3: 126 - 3 - 25 = 98 for the
    // right one.
    EXPECT_EQ(spin->DecrementButton()->geometry(), QRect(3, 3, 25, 25));
    EXPECT_EQ(spin->IncrementButton()->geometry(), QRect(98, 3, 25, 25));
    const QRect editor = spin->Editor()->geometry();
    EXPECT_GT(editor.left(), spin->DecrementButton()->geometry().right());
    EXPECT_LT(editor.right(), spin->IncrementButton()->geometry().left());
    EXPECT_EQ(spin->Editor()->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    EXPECT_GE(spin->sizeHint().width(), spin->minimumSizeHint().width());
    EXPECT_GE(spin->sizeHint().height(), spin->Editor()->sizeHint().height());
}

} // namespace

TEST_F(CalcSpinBoxTest, ItsEditMenuWearsTheWindowsColours)
{
    // The Menu key, as the right button, opens Qt's Undo/Cut/Copy/Paste
    // menu for the text, dressed like every other menu of the window.
    QTest::mouseClick(spin->Editor(), Qt::LeftButton);
    const QPoint at = spin->Editor()->rect().center();
    // A keyboard-reason context menu event, as the Menu key sends it, sent straight to the editor.
    QContextMenuEvent event(QContextMenuEvent::Keyboard, at, spin->Editor()->mapToGlobal(at));
    QApplication::sendEvent(spin->Editor(), &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << action->text();
    EXPECT_TRUE(texts.join(' ').contains(QStringLiteral("Paste"))) << texts.join(' ').toStdString();
    // The top row of the menu must show the outline colour, and a pixel two logical pixels below
    // it the fill.
    const QImage look = menu->grab().toImage();
    EXPECT_EQ(QColor(look.pixel(look.width() / 2, 0)), Theme::PopupOutline);
    // Multiplying by devicePixelRatio turns two logical pixels into image pixels on scaled
    // screens.
    EXPECT_EQ(QColor(look.pixel(look.width() / 2, qRound(2 * look.devicePixelRatio()))), Theme::PopupFill);
    menu->close();
    // Closing the menu must give the focus back to the editor.
    EXPECT_TRUE(spin->Editor()->hasFocus());
}
