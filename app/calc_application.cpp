#include "app/calc_application.h"

#include "core/program_identity.h"
#include "ui/accessibility/accessibility.h"
#include "ui/platform/platform.h"
#include "ui/window/menu_key.h"

#include <QMessageBox>

#include <exception>
#include <ostream>

CalcApplication::CalcApplication(int& argc, char** argv)
    : QApplication(argc, argv)
    , m_report([](const QString& message) {
        QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationDisplayName(), message);
    })
{
    setApplicationName(QStringLiteral("velmora-storage-calculator"));
    setApplicationDisplayName(QString::fromUtf8(ProgramTitle));
    setOrganizationName(QStringLiteral("Velmora"));
    setApplicationVersion(QString::fromUtf8(ProgramVersion));
    // Lets Wayland compositors match the window to its desktop entry and icon.
    setDesktopFileName(QStringLiteral("tv.velmora.StorageCalculator"));
    Platform::UseOneStyleEverywhere();
    InstallAccessibility();
    OpenMenusWithShiftF10(*this);
}

CalcApplication::~CalcApplication()
{
    // The windows are gone by now; QApplication's destructor closes the
    // display connection next.
    Platform::LetWaylandSettle();
}

void CalcApplication::SetErrorReporter(ErrorReporter reporter)
{
    m_report = std::move(reporter);
}

bool CalcApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        m_report(QString::fromUtf8(error.what()));
    } catch (...) {
        m_report(QStringLiteral("An unknown error occurred."));
    }
    return false;
}

int RunGuarded(const std::function<int()>& startAndRun, std::ostream& errors)
{
    try {
        return startAndRun();
    } catch (const std::exception& error) {
        errors << "velmora-storage-calculator: " << error.what() << '\n';
    } catch (...) {
        errors << "velmora-storage-calculator: start-up failed\n";
    }
    return 1;
}
