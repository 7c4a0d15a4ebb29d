#include "ui/window/calc_label.h"

#include "ui/theme/theme.h"
#include "ui/theme/theme_font.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

CalcLabel::CalcLabel(const QString& text, int fontPixels, QWidget* parent)
    : QLabel(text, parent)
{
    Theme::SetFontPixels(*this, fontPixels);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void CalcLabel::SetClickable(bool clickable)
{
    m_clickable = clickable;
    setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

QStringList WrappedLines(const QString& text, const QFontMetricsF& metrics, qreal width, qreal height)
{
    if (metrics.horizontalAdvance(text) <= width)
        return {text}; // the common case: one line, nothing to wrap
    const int maxLines = std::max(1, static_cast<int>(std::floor(height / metrics.lineSpacing())));
    const QStringList words = text.split(QLatin1Char(' '));
    QStringList lines;
    QString line;
    qsizetype next = 0;
    for (; next < words.size(); ++next) {
        const QString candidate = line.isEmpty() ? words[next] : line + QLatin1Char(' ') + words[next];
        if (line.isEmpty() || metrics.horizontalAdvance(candidate) <= width) {
            line = candidate;
            continue;
        }
        if (lines.size() + 1 == maxLines)
            break; // this is the last line that fits: it takes the rest
        lines << metrics.elidedText(line, Qt::ElideRight, width);
        line = words[next];
    }
    for (; next < words.size(); ++next)
        line += QLatin1Char(' ') + words[next];
    lines << metrics.elidedText(line, Qt::ElideRight, width);
    return lines;
}

void CalcLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(Theme::LabelText);
    p.setFont(font());
    const QFontMetricsF metrics(font());
    const QStringList lines = WrappedLines(text(), metrics, width(), height());
    const qreal lineHeight = metrics.lineSpacing();
    qreal y = (height() - lineHeight * static_cast<qreal>(lines.size())) / 2;
    for (const QString& line : lines) {
        p.drawText(QRectF(0, y, width(), lineHeight), Qt::AlignLeft | Qt::AlignVCenter, line);
        y += lineHeight;
    }
}

void CalcLabel::mousePressEvent(QMouseEvent* event)
{
    if (m_clickable)
        m_click.Press(event);
    QLabel::mousePressEvent(event);
}

void CalcLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_click.Release(event, *this);
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit Clicked();
}
