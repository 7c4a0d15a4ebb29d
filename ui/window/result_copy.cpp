#include "ui/window/result_copy.h"

#include "ui/theme/popup_look.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>

namespace {

void OpenCopyMenu(QWidget& origin, QPoint at, QLabel& label)
{
    QMenu* menu = NewContextMenu(&origin);
    QAction* copy = menu->addAction(QStringLiteral("Copy"));
    copy->setEnabled(!label.isHidden());
    QObject::connect(copy, &QAction::triggered, &label,
                     [&label] { QApplication::clipboard()->setText(label.text()); });
    menu->popup(origin.mapToGlobal(at));
}

} // namespace

void OfferResultCopy(QWidget& capsule, QLabel& label)
{
    for (QWidget* widget : {&capsule, static_cast<QWidget*>(&label)}) {
        widget->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(widget, &QWidget::customContextMenuRequested, widget,
                         [widget, &label](QPoint at) { OpenCopyMenu(*widget, at, label); });
    }
}
