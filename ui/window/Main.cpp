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
    Platform::AskForDarkTitleBar(*this);
    // Elsewhere the icon waits until the first frame is out.
    if (Platform::TitleBarWaitsForContent())
        setWindowIcon(BrandWindowIcon());
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, Theme::WindowBackground);
    setPalette(background);

    using namespace MainRow;
    const auto built = BuildTable<MainTable::Nodes>(this, MainWindowDesignSize, m_separators);
    for (BrandImage* image : built.AllOf<ControlKind::BrandImage>())
        connect(image, &BrandImage::Clicked, this, [this, image] { Urlclick(image); });
    for (CalcLabel* label : built.AllOf<ControlKind::LinkLabel>())
        connect(label, &CalcLabel::Clicked, this, [this, label] { Urlclick(label); });

    m_storagePage = BuildCalculatorPage(built.Get<StoragePage>(), PageKind::StorageTime, m_separators);
    WireStoragePage();
    m_timePage = BuildCalculatorPage(built.Get<TimePage>(), PageKind::TimeStorage, m_separators);
    WireTimePage();

    resize(MainWindowDesignSize);
    // The header is part of every first frame; its first paint says the frame is under way.
    built.Get<Header>()->installEventFilter(this);
}

bool TMainCalculator::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        // Queued, so the whole frame is painted and handed to the display first.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!testAttribute(Qt::WA_SetWindowIcon))
                    setWindowIcon(BrandWindowIcon());
            },
            Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

// A change of either list of the Storage/Time page puts the format's rate back.
void TMainCalculator::WireStoragePage()
{
    const CalculatorPage& page = m_storagePage;
    connect(page.Formats, &CalcComboBox::Change, this, [this] { Cb_FormatsChange(m_storagePage.Formats); });
    connect(page.AudioChannels, &CalcComboBox::Change, this, [this] { Cb_FormatsChange(m_storagePage.AudioChannels); });
    connect(page.Calculate, &QPushButton::clicked, this, [this] { Bt_CalculateClick(m_storagePage.Calculate); });
    connect(page.ClearGraph, &QPushButton::clicked, this, [this] { Bt_ClearGraphClick(m_storagePage.ClearGraph); });
}

// On the Time/Storage page the audio list has no handler, so a typed rate stays.
void TMainCalculator::WireTimePage()
{
    const CalculatorPage& page = m_timePage;
    connect(page.Formats, &CalcComboBox::Change, this, [this] { cb_Formats2Change(m_timePage.Formats); });
    connect(page.Calculate, &QPushButton::clicked, this, [this] { bt_calculate2Click(m_timePage.Calculate); });
    connect(page.ClearGraph, &QPushButton::clicked, this, [this] { Bt_Cleargraph2Click(m_timePage.ClearGraph); });
}

void TMainCalculator::FormCreate(QObject*)
{
    StartCalculatorPage(m_storagePage);
    StartCalculatorPage(m_timePage);
}

void TMainCalculator::Cb_FormatsChange(QObject*)
{
    PutFormatRate(*m_storagePage.Formats, *m_storagePage.BitRate);
}

void TMainCalculator::cb_Formats2Change(QObject*)
{
    PutFormatRate(*m_timePage.Formats, *m_timePage.BitRate);
}

void TMainCalculator::Bt_CalculateClick(QObject*)
{
    const CalculatorPage& page = m_storagePage;
    const StorageResult result = CalculateStorage(static_cast<float>(page.BitRate->Value()),
                                                  page.AudioChannels->currentIndex(),
                                                  static_cast<float>(page.Amount->Value()), m_separators.Decimal);
    ShowResult(*page.RateResult, result.RateLabel);
    ShowResult(*page.TotalResult, result.TotalLabel);
    AddChartBar(*page.Chart, static_cast<double>(result.Rate), SelectedFormatLabel(*page.Formats));
    emit StatusMessage(SpokenTogether({page.RateResult->text(), page.TotalResult->text()}));
}

void TMainCalculator::bt_calculate2Click(QObject*)
{
    const CalculatorPage& page = m_timePage;
    const TimeResult result = CalculateTime(static_cast<float>(page.BitRate->Value()),
                                            page.AudioChannels->currentIndex(),
                                            static_cast<float>(page.Amount->Value()), m_separators.Decimal);
    ShowResult(*page.RateResult, result.HoursLabel);
    AddChartBar(*page.Chart, static_cast<double>(result.Hours), SelectedFormatLabel(*page.Formats));
    emit StatusMessage(page.RateResult->text());
}

void TMainCalculator::Bt_ClearGraphClick(QObject*)
{
    ClearChartBars(*m_storagePage.Chart);
    emit StatusMessage(ChartStatus(*m_storagePage.Chart));
}

void TMainCalculator::Bt_Cleargraph2Click(QObject*)
{
    ClearChartBars(*m_timePage.Chart);
    emit StatusMessage(ChartStatus(*m_timePage.Chart));
}

void TMainCalculator::Urlclick(QObject*)
{
    m_openLink(QString::fromLatin1(WebSiteAddress));
}
