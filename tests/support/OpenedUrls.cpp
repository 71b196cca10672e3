/*
 * Registers the object as Qt's handler for the listed schemes and withdraws it when the object
 * dies.
 */
#include "tests/support/OpenedUrls.h"

#include <QDesktopServices>

namespace test {
namespace {

constexpr const char* schemes[]{"http", "https", "mailto"};

} // namespace

OpenedUrls::OpenedUrls()
{
    // Qt finds the slot by this name at run time, so the two must stay alike.
    for (const char* scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, this, "open");
}

OpenedUrls::~OpenedUrls()
{
    for (const char* scheme : schemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

} // namespace test
