#include "app/font_warm_up.h"

#include <QtGlobal>

#ifndef Q_OS_WIN
#include <dlfcn.h>
#endif

namespace {

using FcInitFunction = int (*)();

// fontconfig's FcInit, from the library that Qt's GUI module has already
// loaded, so that the program needs no fontconfig headers to build; none
// where no such library is loaded.
FcInitFunction FindFcInit()
{
#ifdef Q_OS_WIN
    return nullptr;
#else
    return reinterpret_cast<FcInitFunction>(dlsym(RTLD_DEFAULT, "FcInit"));
#endif
}

} // namespace

FontWarmUp::FontWarmUp()
{
    if (const FcInitFunction fcInit = FindFcInit())
        m_reader = std::thread(fcInit);
}

FontWarmUp::~FontWarmUp()
{
    Wait();
}

void FontWarmUp::Wait()
{
    if (m_reader.joinable())
        m_reader.join();
}
