#include "ui/window/result_copy.h"

#include "ui/theme/popup_look.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>

namespace {

void CopyResult(const QLabel& label)
{
    QApplication::clipboard()->setText(label.text());
}

void OpenCopyMenu(QWidget& origin, const QContextMenuEvent& request, QLabel& label)
{
    QMenu* menu = NewContextMenu(&origin);
    QAction* copy = menu->addAction(QStringLiteral("Copy"));
    copy->setEnabled(!label.isHidden());
    QObject::connect(copy, &QAction::triggered, &label, [&label] { CopyResult(label); });
    PopUpContextMenu(*menu, request.globalPos(), request.reason());
}

} // namespace

void OfferResultCopy(QWidget& capsule, QLabel& label)
{
    for (QWidget* widget : {&capsule, static_cast<QWidget*>(&label)})
        OnContextMenu(*widget, [widget, &label](const QContextMenuEvent& request) {
            OpenCopyMenu(*widget, request, label);
        });
    auto* copyKey = new QAction(&label);
    copyKey->setShortcut(QKeySequence::Copy);
    copyKey->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(copyKey, &QAction::triggered, &label, [&label] { CopyResult(label); });
    label.addAction(copyKey);
}
