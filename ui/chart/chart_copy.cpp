#include "ui/chart/chart_copy.h"

#include <QBuffer>
#include <QMimeData>

QString ChartDataText(const BarSeries& series, const ChartSettings& settings, const NumberSeparators& separators)
{
    const QChar tab = QLatin1Char('\t');
    const QChar end = QLatin1Char('\n');
    QString text = settings.DataLabelHeader + tab + settings.DataValueHeader + end;
    for (const ChartBar& bar : series.Bars())
        text += bar.Label + tab + QString::fromStdString(FormatValueText(bar.Bar, separators.Decimal, {})) + end;
    return text;
}

QMimeData* TextMimeData(const QString& text)
{
    auto* data = new QMimeData;
    data->setText(text);
    return data;
}

QMimeData* ImageMimeData(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    auto* data = new QMimeData;
    data->setData(QStringLiteral("image/png"), png);
    data->setImageData(image);
    return data;
}
