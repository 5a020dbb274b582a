/*
 * Desktop build: there is no blitter, so there is nothing to wait for.
 */
#include "Platform/Blitter.h"

namespace Platform {

void WaitForBlitterIdle()
{
}

}
