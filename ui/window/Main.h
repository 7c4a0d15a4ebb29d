#pragma once
// The calculator's one window: the component tree, start-up, and the event
// handlers of both pages and of the web link.

#include "ui/window/link_opener.h"
#include "core/number_text.h"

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
    explicit TMainCalculator(LinkOpener openLink = OpenLink, QWidget* parent = nullptr);

    // Brings both pages into their first state; run once, before the window is shown.
    void FormCreate(QObject* Sender = nullptr);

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

private:
    void WireEvents();
    template <class T>
    T* Control(const char* name) const;

    NumberSeparators m_separators;
    LinkOpener m_openLink;

    CalcTabControl* TabControl1;
    CalcComboBox* Cb_Formats;
    CalcComboBox* cb_audioChannels;
    CalcSpinBox* Spin_BitRate;
    CalcSpinBox* Spin_Time;
    QPushButton* Bt_Calculate;
    QPushButton* Bt_ClearGraph;
    CalcLabel* lbl_1;
    CalcLabel* lbl_2;
    BarChart* Chart1;
    CalcComboBox* cb_Formats2;
    CalcComboBox* cb_audioChannels2;
    CalcSpinBox* Spin_BitRate2;
    CalcSpinBox* Spin_StorageTB;
    QPushButton* bt_calculate2;
    QPushButton* Bt_Cleargraph2;
    CalcLabel* lbl_12;
    BarChart* Chart2;
};

// The user's decimal and thousands separators from the regional settings.
NumberSeparators RegionalSeparators();
