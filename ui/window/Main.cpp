#include "ui/window/Main.h"

#include "core/calculations.h"
#include "core/helper_unit.h"
#include "ui/chart/bar_chart.h"
#include "ui/controls/calc_combo_box.h"
#include "ui/controls/calc_spin_box.h"
#include "ui/theme/theme.h"
#include "ui/window/brand_image.h"
#include "ui/window/calc_label.h"
#include "ui/window/result_copy.h"
#include "ui/window/tab_control.h"
#include "ui/window/window_builder.h"
#include "ui/window/window_definition.h"

#include <QIcon>
#include <QLocale>
#include <QPushButton>
#include <QTabBar>

#include <stdexcept>

namespace {

void PutFormatRate(const CalcComboBox& formats, CalcSpinBox& bitRate)
{
    bitRate.SetValue(static_cast<double>(VideoFormatBitRate(formats.currentIndex())));
}

void ShowResult(CalcLabel& label, const std::string& text)
{
    label.setText(QString::fromStdString(text));
    label.show();
}

// The bar label names the selected format, whatever bit rate was typed.
QString SelectedFormatLabel(const CalcComboBox& formats)
{
    return QString::fromStdString(FormatChartLabel(formats.SelectedText().toStdString()));
}

// The first state of a page: the catalogue in its format list, the first
// entry of both lists selected (whose change events put the format's rate into
// the rate box) and a step of 1 in its spin boxes.
void StartPage(CalcComboBox& formats, CalcComboBox& audio, std::initializer_list<CalcSpinBox*> spins)
{
    ComboItems items{formats};
    FillVideoFormats(items);
    formats.setCurrentIndex(0);
    audio.setCurrentIndex(0);
    for (CalcSpinBox* spin : spins)
        spin->SetStep(1);
}

} // namespace

NumberSeparators RegionalSeparators()
{
    const QLocale locale = QLocale::system();
    return {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
}

template <class T>
T* TMainCalculator::Control(const char* name) const
{
    T* control = findChild<T*>(QString::fromLatin1(name));
    if (!control)
        throw std::logic_error(std::string("The window has no control named ") + name);
    return control;
}

TMainCalculator::TMainCalculator(LinkOpener openLink, QWidget* parent)
    : QWidget(parent), m_separators(RegionalSeparators()), m_openLink(std::move(openLink))
{
    setObjectName(QStringLiteral("MainCalculator"));
    setWindowTitle(QStringLiteral("Velmora Video Storage Calculator"));
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Theme::WindowBackground);
    setPalette(background);

    BuildNodes(MainWindowNodes(), 0, this, MainWindowDesignSize, m_separators);
    TabControl1 = Control<CalcTabControl>("TabControl1");
    TabItem2 = Control<QWidget>("TabItem2");
    BuildFirstPage();
    WireLinks();
    resize(MainWindowDesignSize);
    // The header is part of every first frame; its first paint says the frame is under way.
    Control<QWidget>("Panel1")->installEventFilter(this);
    // A switch to the page before then builds it at once.
    connect(TabControl1->findChild<QTabBar*>(), &QTabBar::currentChanged, this, [this] { BuildSecondPage(); });
}

bool TMainCalculator::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        // Queued, so the whole frame is painted and handed to the display first.
        QMetaObject::invokeMethod(this, &TMainCalculator::FinishStartUp, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

void TMainCalculator::FinishStartUp()
{
    BuildSecondPage();
    setWindowIcon(BrandWindowIcon());
}

void TMainCalculator::BuildPage(int page)
{
    QWidget* root = page == 0 ? Control<QWidget>("TabItem1") : TabItem2;
    const std::vector<QWidget*> built = BuildNodes(CalculatorPageNodes(), page, root, PageDesignSize, m_separators);
    const std::span<const int> order = CalculatorPageTabOrder();
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(built[static_cast<std::size_t>(order[i - 1])], built[static_cast<std::size_t>(order[i])]);
}

void TMainCalculator::BuildFirstPage()
{
    BuildPage(0);
    Cb_Formats = Control<CalcComboBox>("Cb_Formats");
    cb_audioChannels = Control<CalcComboBox>("cb_audioChannels");
    Spin_BitRate = Control<CalcSpinBox>("Spin_BitRate");
    Spin_Time = Control<CalcSpinBox>("Spin_Time");
    Bt_Calculate = Control<QPushButton>("Bt_Calculate");
    Bt_ClearGraph = Control<QPushButton>("Bt_ClearGraph");
    lbl_1 = Control<CalcLabel>("lbl_1");
    lbl_2 = Control<CalcLabel>("lbl_2");
    Chart1 = Control<BarChart>("Chart1");

    // A change of either list puts the format's rate back.
    connect(Cb_Formats, &CalcComboBox::Change, this, [this] { Cb_FormatsChange(Cb_Formats); });
    connect(cb_audioChannels, &CalcComboBox::Change, this, [this] { Cb_FormatsChange(cb_audioChannels); });
    connect(Bt_Calculate, &QPushButton::clicked, this, [this] { Bt_CalculateClick(Bt_Calculate); });
    connect(Bt_ClearGraph, &QPushButton::clicked, this, [this] { Bt_ClearGraphClick(Bt_ClearGraph); });
    // Each result label sits in its capsule.
    for (CalcLabel* label : {lbl_1, lbl_2})
        OfferResultCopy(*label->parentWidget(), *label);
}

void TMainCalculator::BuildSecondPage()
{
    if (SecondPageBuilt())
        return;
    BuildPage(1);
    cb_audioChannels2 = Control<CalcComboBox>("cb_audioChannels2");
    Spin_BitRate2 = Control<CalcSpinBox>("Spin_BitRate2");
    Spin_StorageTB = Control<CalcSpinBox>("Spin_StorageTB");
    bt_calculate2 = Control<QPushButton>("bt_calculate2");
    Bt_Cleargraph2 = Control<QPushButton>("Bt_Cleargraph2");
    lbl_12 = Control<CalcLabel>("lbl_12");
    Chart2 = Control<BarChart>("Chart2");
    cb_Formats2 = Control<CalcComboBox>("cb_Formats2"); // last: it marks the page as built

    // The audio list has no handler, so a typed rate stays.
    connect(cb_Formats2, &CalcComboBox::Change, this, [this] { cb_Formats2Change(cb_Formats2); });
    connect(bt_calculate2, &QPushButton::clicked, this, [this] { bt_calculate2Click(bt_calculate2); });
    connect(Bt_Cleargraph2, &QPushButton::clicked, this, [this] { Bt_Cleargraph2Click(Bt_Cleargraph2); });
    OfferResultCopy(*lbl_12->parentWidget(), *lbl_12);

    if (m_formCreated)
        StartPage(*cb_Formats2, *cb_audioChannels2, {Spin_BitRate2, Spin_StorageTB});
    // Widgets built into a page that is already showing must be shown and laid out themselves.
    if (TabItem2->isVisible()) {
        TabItem2->layout()->activate();
        for (QWidget* child : TabItem2->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            child->show();
    }
}

void TMainCalculator::WireLinks()
{
    for (const char* name : {"TMSFMXBitmap1", "TMSFMXBitmap2", "TMSFMXBitmap4", "TMSFMXBitmap5",
                             "TMSFMXBitmap6", "TMSFMXBitmap3"}) {
        auto* image = Control<BrandImage>(name);
        connect(image, &BrandImage::Clicked, this, [this, image] { Urlclick(image); });
    }
    for (const char* name : {"Label4", "Label9"}) {
        auto* label = Control<CalcLabel>(name);
        connect(label, &CalcLabel::Clicked, this, [this, label] { Urlclick(label); });
    }
}

void TMainCalculator::FormCreate(QObject*)
{
    m_formCreated = true;
    StartPage(*Cb_Formats, *cb_audioChannels, {Spin_BitRate, Spin_Time});
    if (SecondPageBuilt())
        StartPage(*cb_Formats2, *cb_audioChannels2, {Spin_BitRate2, Spin_StorageTB});
}

void TMainCalculator::Cb_FormatsChange(QObject*)
{
    PutFormatRate(*Cb_Formats, *Spin_BitRate);
}

void TMainCalculator::cb_Formats2Change(QObject*)
{
    PutFormatRate(*cb_Formats2, *Spin_BitRate2);
}

void TMainCalculator::Bt_CalculateClick(QObject*)
{
    const StorageResult result = CalculateStorage(static_cast<float>(Spin_BitRate->Value()),
                                                  cb_audioChannels->currentIndex(),
                                                  static_cast<float>(Spin_Time->Value()), m_separators.Decimal);
    ShowResult(*lbl_1, result.RateLabel);
    ShowResult(*lbl_2, result.TotalLabel);
    AddChartBar(*Chart1, static_cast<double>(result.Rate), SelectedFormatLabel(*Cb_Formats));
}

void TMainCalculator::bt_calculate2Click(QObject*)
{
    const TimeResult result = CalculateTime(static_cast<float>(Spin_BitRate2->Value()),
                                            cb_audioChannels2->currentIndex(),
                                            static_cast<float>(Spin_StorageTB->Value()), m_separators.Decimal);
    ShowResult(*lbl_12, result.HoursLabel);
    AddChartBar(*Chart2, static_cast<double>(result.Hours), SelectedFormatLabel(*cb_Formats2));
}

void TMainCalculator::Bt_ClearGraphClick(QObject*)
{
    ClearChartBars(*Chart1);
}

void TMainCalculator::Bt_Cleargraph2Click(QObject*)
{
    ClearChartBars(*Chart2);
}

void TMainCalculator::Urlclick(QObject*)
{
    m_openLink(QString::fromLatin1(WebSiteAddress));
}
