// What the program takes for granted about how Qt builds its widgets inside
// (ui/theme/qt_internals.h), one test per reach. Should a Qt release build
// any of it another way, the test of that reach fails here and names it.

#include "ui/theme/qt_internals.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A shown window holding a combo box of three rows and a text field.
struct BoxAndField {
    BoxAndField()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(box);
        layout->addWidget(field);
        box->addItems({QStringLiteral("zero"), QStringLiteral("one"), QStringLiteral("two")});
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QWidget window;
    QComboBox* box = new QComboBox(&window);
    QLineEdit* field = new QLineEdit(&window);
};

// A scroll bar that shows the hit test it runs itself, on the option it
// builds for its own hover tracking.
class OpenScrollBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

    QStyle::SubControl OwnPartAt(QPoint position) const
    {
        QStyleOptionSlider option;
        initStyleOption(&option);
        option.subControls = QStyle::SC_All;
        return style()->hitTestComplexControl(QStyle::CC_ScrollBar, &option, position, this);
    }
};

} // namespace

TEST(QtInternals, ComboPopupIsATopLevelFrameOfItsOwnChildOfTheBoxAroundTheList)
{
    BoxAndField w;
    QWidget* popup = QtInternals::ComboPopup(*w.box);
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(popup, &w.window) << "expected the list's window to be a popup of its own, not the box's window";
    EXPECT_TRUE(popup->isWindow()) << "expected the combo box's popup to be a top-level window";
    EXPECT_EQ(popup->windowType(), Qt::Popup) << "expected the combo box's popup to be a Qt::Popup window";
    EXPECT_NE(qobject_cast<QFrame*>(popup), nullptr) << "expected the combo box's popup to be a QFrame";
    EXPECT_EQ(popup->parentWidget(), w.box) << "expected the combo box's popup to be a child of the box";
    EXPECT_TRUE(popup->isAncestorOf(w.box->view()->verticalScrollBar()))
        << "expected the list's scroll bar inside the combo box's popup";
}

TEST(QtInternals, ComboListShowsWhileOpenAndEachCloseIsSeenAfterTheChoice)
{
    BoxAndField w;
    int closes = 0;
    int indexAtClose = -2;
    QtInternals::WhenComboListCloses(*w.box, [&] {
        ++closes;
        indexAtClose = w.box->currentIndex();
    });
    EXPECT_FALSE(QtInternals::ComboListShown(*w.box)) << "expected a closed box's list to be hidden";

    w.box->showPopup();
    EXPECT_TRUE(QtInternals::ComboListShown(*w.box)) << "expected the list to show with the open popup";
    w.box->hidePopup();
    EXPECT_FALSE(QtInternals::ComboListShown(*w.box)) << "expected the list to hide with the popup";
    EXPECT_TRUE(QTest::qWaitFor([&] { return closes == 1; })) << "expected the list to get a Hide event on hidePopup";

    w.box->showPopup();
    QTest::keyClick(w.box->view(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return closes == 2; })) << "expected the list to get a Hide event on Escape";

    // A click on a row hides the popup first and then chooses the row.
    w.box->showPopup();
    QAbstractItemView* list = w.box->view();
    const QPoint row = list->visualRect(list->model()->index(2, 0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row);
    EXPECT_TRUE(QTest::qWaitFor([&] { return closes == 3; })) << "expected the list to get a Hide event on a click";
    EXPECT_EQ(w.box->currentIndex(), 2);
    EXPECT_EQ(indexAtClose, 2) << "expected the close to be passed on only after the box took the clicked row";
}

TEST(QtInternals, PopupsQtOpensForAWidgetAreChildrenOfIt)
{
    BoxAndField w;
    w.box->showPopup();
    EXPECT_EQ(QApplication::activePopupWidget(), QtInternals::ComboPopup(*w.box));
    EXPECT_TRUE(QtInternals::OwnsActivePopup(*w.box)) << "expected the open combo popup to belong to its box";
    EXPECT_FALSE(QtInternals::OwnsActivePopup(*w.field)) << "expected the combo popup not to belong to the field";
    w.box->hidePopup();
    EXPECT_FALSE(QtInternals::OwnsActivePopup(*w.box)) << "expected no popup once the list closed";

    // The field's standard context menu opens without blocking.
    const QPoint middle = w.field->rect().center();
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, middle, w.field->mapToGlobal(middle));
    QCoreApplication::sendEvent(w.field, &menuEvent);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(qobject_cast<QMenu*>(menu), nullptr) << "expected a QLineEdit's context menu to open as a popup";
    EXPECT_TRUE(QtInternals::OwnsActivePopup(*w.field)) << "expected a QLineEdit's context menu to be its child";
    EXPECT_FALSE(QtInternals::OwnsActivePopup(*w.box));
    menu->close();
}

TEST(QtInternals, ScrollBarPartAtAgreesWithTheBarsOwnHitTest)
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    struct BarCase {
        Qt::Orientation orientation;
        int value;
        bool inverted;
    };
    for (const BarCase& c : {BarCase{Qt::Vertical, 0, false}, BarCase{Qt::Vertical, 60, false},
                             BarCase{Qt::Vertical, 30, true}, BarCase{Qt::Horizontal, 100, false}}) {
        OpenScrollBar bar(c.orientation);
        bar.setStyle(fusion.get());
        bar.setRange(0, 100);
        bar.setPageStep(20);
        bar.setValue(c.value);
        bar.setInvertedAppearance(c.inverted);
        bar.resize(c.orientation == Qt::Vertical ? QSize(16, 200) : QSize(200, 16));
        const auto end = [&c](int along) { return c.orientation == Qt::Vertical ? QPoint(8, along) : QPoint(along, 8); };
        EXPECT_EQ(QtInternals::ScrollBarPartAt(bar, end(2)), QStyle::SC_ScrollBarSubLine);
        EXPECT_EQ(QtInternals::ScrollBarPartAt(bar, end(197)), QStyle::SC_ScrollBarAddLine);
        for (int along = 0; along < 200; along += 3) {
            const QPoint at = end(along);
            EXPECT_EQ(QtInternals::ScrollBarPartAt(bar, at), bar.OwnPartAt(at))
                << "expected the option from the bar's public state to place its parts as the bar's own does: "
                << (c.orientation == Qt::Vertical ? "vertical" : "horizontal") << " bar at value " << c.value
                << ", " << along << " px along";
        }
    }
}
