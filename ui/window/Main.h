#pragma once
// The calculator's one window: the component tree, start-up, and the event
// handlers of both pages and of the web link.

#include "core/number_text.h"
#include "ui/window/calculator_page.h"
#include "ui/window/link_opener.h"

#include <QWidget>

class TMainCalculator : public QWidget {
    Q_OBJECT
public:
    // The window icon, decoded in seven sizes, is set right after the first
    // frame, which the user then sees sooner.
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

signals:
    // What a button just did that shows away from the focus (new results, an
    // emptied chart), in words: a screen reader speaks it.
    void StatusMessage(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WireStoragePage();
    void WireTimePage();

    NumberSeparators m_separators;
    LinkOpener m_openLink;
    CalculatorPage m_storagePage;
    CalculatorPage m_timePage;
};

// The user's decimal and thousands separators from the regional settings.
NumberSeparators RegionalSeparators();
