#include "ui/window/Main.h"

#include "core/calculations.h"
#include "core/helper_unit.h"
#include "core/program_identity.h"
#include "ui/chart/bar_chart.h"
#include "ui/platform/platform.h"
#include "ui/theme/theme.h"
#include "ui/window/window_builder.h"

#include <QIcon>
#include <QLocale>
#include <QPushButton>
#include <QTabBar>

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

// Texts that a screen reader speaks at once, in reading order, with a pause between.
QString SpokenTogether(const QStringList& texts)
{
    return texts.join(QStringLiteral(", "));
}

QString ChartStatus(const BarChart& chart)
{
    return SpokenTogether({chart.accessibleName(), chart.Description()});
}

// The bar label names the selected format, whatever bit rate was typed.
QString SelectedFormatLabel(const CalcComboBox& formats)
{
    return QString::fromStdString(FormatChartLabel(formats.SelectedText().toStdString()));
}

} // namespace

NumberSeparators RegionalSeparators()
{
    const QLocale locale = QLocale::system();
    return {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
}

TMainCalculator::TMainCalculator(LinkOpener openLink, QWidget* parent)
    : QWidget(parent), m_separators(RegionalSeparators()), m_openLink(std::move(openLink))
{
    setObjectName(QStringLiteral("MainCalculator"));
    setWindowTitle(QString::fromUtf8(ProgramTitle));
    // Elsewhere the icon waits until the first frame is out.
    if (Platform::TitleBarWaitsForContent())
        setWindowIcon(BrandWindowIcon());
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Theme::WindowBackground);
    setPalette(background);

    using namespace MainRow;
    const auto built = BuildTable<MainTable::Nodes>(0, this, MainWindowDesignSize, m_separators);
    TabControl1 = built.Get<Tabs>();
    TabItem2 = built.Get<TimePage>();
    for (BrandImage* image : built.AllOf<ControlKind::BrandImage>())
        connect(image, &BrandImage::Clicked, this, [this, image] { Urlclick(image); });
    for (CalcLabel* label : built.AllOf<ControlKind::LinkLabel>())
        connect(label, &CalcLabel::Clicked, this, [this, label] { Urlclick(label); });

    m_storagePage = BuildCalculatorPage(built.Get<StoragePage>(), 0, m_separators);
    BindPage(m_storagePage, StoragePageBinding);

    resize(MainWindowDesignSize);
    // The header is part of every first frame; its first paint says the frame is under way.
    built.Get<Header>()->installEventFilter(this);
    // A switch to the page before then builds it at once.
    connect(TabControl1->Bar(), &QTabBar::currentChanged, this, [this] { BuildSecondPage(); });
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
    if (!testAttribute(Qt::WA_SetWindowIcon))
        setWindowIcon(BrandWindowIcon());
}

// A change of either list of the Storage/Time page puts the format's rate
// back; on the Time/Storage page the audio list has no handler, so a typed
// rate stays.
const TMainCalculator::PageBinding TMainCalculator::StoragePageBinding{
    &TMainCalculator::Cb_Formats, &TMainCalculator::cb_audioChannels, &TMainCalculator::Spin_BitRate,
    &TMainCalculator::Spin_Time, &TMainCalculator::Bt_Calculate, &TMainCalculator::Bt_ClearGraph,
    &TMainCalculator::lbl_1, &TMainCalculator::lbl_2, &TMainCalculator::Chart1,
    &TMainCalculator::Cb_FormatsChange, &TMainCalculator::Cb_FormatsChange, &TMainCalculator::Bt_CalculateClick,
    &TMainCalculator::Bt_ClearGraphClick};
const TMainCalculator::PageBinding TMainCalculator::TimePageBinding{
    &TMainCalculator::cb_Formats2, &TMainCalculator::cb_audioChannels2, &TMainCalculator::Spin_BitRate2,
    &TMainCalculator::Spin_StorageTB, &TMainCalculator::bt_calculate2, &TMainCalculator::Bt_Cleargraph2,
    &TMainCalculator::lbl_12, nullptr, &TMainCalculator::Chart2,
    &TMainCalculator::cb_Formats2Change, nullptr, &TMainCalculator::bt_calculate2Click,
    &TMainCalculator::Bt_Cleargraph2Click};

void TMainCalculator::BindPage(const CalculatorPage& page, const PageBinding& binding)
{
    const auto keep = [this](auto member, auto* control) {
        if (member)
            this->*member = control;
    };
    keep(binding.Formats, page.Formats);
    keep(binding.AudioChannels, page.AudioChannels);
    keep(binding.BitRate, page.BitRate);
    keep(binding.Amount, page.Amount);
    keep(binding.Calculate, page.Calculate);
    keep(binding.ClearGraph, page.ClearGraph);
    keep(binding.RateResult, page.RateResult);
    keep(binding.TotalResult, page.TotalResult);
    keep(binding.Chart, page.Chart);

    const auto wire = [this](auto* control, auto signal, void (TMainCalculator::*handler)(QObject*)) {
        if (handler)
            connect(control, signal, this, [this, control, handler] { (this->*handler)(control); });
    };
    wire(page.Formats, &CalcComboBox::Change, binding.FormatsChange);
    wire(page.AudioChannels, &CalcComboBox::Change, binding.AudioChannelsChange);
    wire(page.Calculate, &QPushButton::clicked, binding.CalculateClick);
    wire(page.ClearGraph, &QPushButton::clicked, binding.ClearGraphClick);
}

bool TMainCalculator::SecondPageBuilt() const
{
    return m_startUp == StartUp::BothPagesBuilt || m_startUp == StartUp::BothPagesStarted;
}

void TMainCalculator::BuildSecondPage()
{
    if (SecondPageBuilt())
        return;
    m_timePage = BuildCalculatorPage(TabItem2, 1, m_separators);
    BindPage(m_timePage, TimePageBinding);

    if (m_startUp == StartUp::FirstPageStarted) {
        StartCalculatorPage(m_timePage);
        m_startUp = StartUp::BothPagesStarted;
    } else {
        m_startUp = StartUp::BothPagesBuilt;
    }
}

void TMainCalculator::FormCreate(QObject*)
{
    StartCalculatorPage(m_storagePage);
    if (SecondPageBuilt())
        StartCalculatorPage(m_timePage);
    m_startUp = SecondPageBuilt() ? StartUp::BothPagesStarted : StartUp::FirstPageStarted;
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
    emit StatusMessage(SpokenTogether({lbl_1->text(), lbl_2->text()}));
}

void TMainCalculator::bt_calculate2Click(QObject*)
{
    const TimeResult result = CalculateTime(static_cast<float>(Spin_BitRate2->Value()),
                                            cb_audioChannels2->currentIndex(),
                                            static_cast<float>(Spin_StorageTB->Value()), m_separators.Decimal);
    ShowResult(*lbl_12, result.HoursLabel);
    AddChartBar(*Chart2, static_cast<double>(result.Hours), SelectedFormatLabel(*cb_Formats2));
    emit StatusMessage(lbl_12->text());
}

void TMainCalculator::Bt_ClearGraphClick(QObject*)
{
    ClearChartBars(*Chart1);
    emit StatusMessage(ChartStatus(*Chart1));
}

void TMainCalculator::Bt_Cleargraph2Click(QObject*)
{
    ClearChartBars(*Chart2);
    emit StatusMessage(ChartStatus(*Chart2));
}

void TMainCalculator::Urlclick(QObject*)
{
    m_openLink(QString::fromLatin1(WebSiteAddress));
}
