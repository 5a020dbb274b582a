/*
 * Defines the single log stream that every file writes through.
 */
#include "ToolKit/Log.h"

std::ofstream ErrLog("./ErrLog.log", std::ios::out | std::ios::trunc);
