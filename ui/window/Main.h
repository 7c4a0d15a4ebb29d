#pragma once
// The calculator's one window: the component tree, start-up, and the event
// handlers of both pages and of the web link.

#include "core/number_text.h"
#include "ui/window/calculator_page.h"
#include "ui/window/link_opener.h"

#include <QWidget>

class BarChart;
class CalcComboBox;
class CalcLabel;
class CalcSpinBox;
class CalcTabControl;
class QPushButton;

class TMainCalculator : public QWidget {
    Q_OBJECT
public:
    // What the first frame does not show, the Time/Storage page (hidden at
    // start) and the window icon (decoded in seven sizes), is made right after
    // the first frame, which the user then sees sooner, or at once when the
    // page is switched to or BuildSecondPage() asks for it. Either way the
    // page is built, in its first state, before it is first shown.
    explicit TMainCalculator(LinkOpener openLink = OpenLink, QWidget* parent = nullptr);

    // Brings both pages into their first state; run once, before the window is shown.
    // A page built later is brought into it as it is built.
    void FormCreate(QObject* Sender = nullptr);
    // Builds the Time/Storage page now if it is still waiting for the first frame.
    void BuildSecondPage();
    bool SecondPageBuilt() const;

    // Storage/Time page.
    void Cb_FormatsChange(QObject* Sender);
    void Bt_CalculateClick(QObject* Sender);
    void Bt_ClearGraphClick(QObject* Sender);
    // Time/Storage page.
    void cb_Formats2Change(QObject* Sender);
    void bt_calculate2Click(QObject* Sender);
    void Bt_Cleargraph2Click(QObject* Sender);
    // The brand images, the link label and the tagline.
    void Urlclick(QObject* Sender);

signals:
    // What a button just did that shows away from the focus (new results, an
    // emptied chart), in words: a screen reader speaks it.
    void StatusMessage(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Where the window keeps a page's controls, under their own names, and
    // which handler each control's event runs; nullptr: none.
    struct PageBinding {
        CalcComboBox* TMainCalculator::*Formats;
        CalcComboBox* TMainCalculator::*AudioChannels;
        CalcSpinBox* TMainCalculator::*BitRate;
        CalcSpinBox* TMainCalculator::*Amount;
        QPushButton* TMainCalculator::*Calculate;
        QPushButton* TMainCalculator::*ClearGraph;
        CalcLabel* TMainCalculator::*RateResult;
        CalcLabel* TMainCalculator::*TotalResult;
        BarChart* TMainCalculator::*Chart;
        void (TMainCalculator::*FormatsChange)(QObject*);
        void (TMainCalculator::*AudioChannelsChange)(QObject*);
        void (TMainCalculator::*CalculateClick)(QObject*);
        void (TMainCalculator::*ClearGraphClick)(QObject*);
    };
    static const PageBinding StoragePageBinding;
    static const PageBinding TimePageBinding;

    // Start-up's two steps come in either order: FormCreate brings the built
    // pages into their first state, and the first frame (or an earlier
    // switch to it) builds the Time/Storage page.
    enum class StartUp { FirstPageBuilt, FirstPageStarted, BothPagesBuilt, BothPagesStarted };

    void FinishStartUp();
    void BindPage(const CalculatorPage& page, const PageBinding& binding);

    NumberSeparators m_separators;
    LinkOpener m_openLink;
    StartUp m_startUp = StartUp::FirstPageBuilt;
    CalculatorPage m_storagePage;
    CalculatorPage m_timePage;

    CalcTabControl* TabControl1 = nullptr;
    QWidget* TabItem2 = nullptr;
    CalcComboBox* Cb_Formats = nullptr;
    CalcComboBox* cb_audioChannels = nullptr;
    CalcSpinBox* Spin_BitRate = nullptr;
    CalcSpinBox* Spin_Time = nullptr;
    QPushButton* Bt_Calculate = nullptr;
    QPushButton* Bt_ClearGraph = nullptr;
    CalcLabel* lbl_1 = nullptr;
    CalcLabel* lbl_2 = nullptr;
    BarChart* Chart1 = nullptr;
    CalcComboBox* cb_Formats2 = nullptr;
    CalcComboBox* cb_audioChannels2 = nullptr;
    CalcSpinBox* Spin_BitRate2 = nullptr;
    CalcSpinBox* Spin_StorageTB = nullptr;
    QPushButton* bt_calculate2 = nullptr;
    QPushButton* Bt_Cleargraph2 = nullptr;
    CalcLabel* lbl_12 = nullptr;
    BarChart* Chart2 = nullptr;
};

// The user's decimal and thousands separators from the regional settings.
NumberSeparators RegionalSeparators();
