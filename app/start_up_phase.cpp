#include "app/start_up_phase.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler previousHandler = nullptr;

void ExitOnFatal(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    previousHandler(type, context, message);
    if (type == QtFatalMsg) {
        std::fflush(stderr);
        // Not exit(): the toolkit is half built, and its static objects must
        // not be torn down from inside its own constructor.
        std::_Exit(1);
    }
}

} // namespace

StartUpPhase::StartUpPhase()
{
    previousHandler = qInstallMessageHandler(ExitOnFatal);
}

StartUpPhase::~StartUpPhase()
{
    End();
}

void StartUpPhase::End()
{
    if (m_ended)
        return;
    qInstallMessageHandler(previousHandler);
    m_ended = true;
}
