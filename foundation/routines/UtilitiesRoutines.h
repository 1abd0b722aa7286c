#pragma once
// The routine runner under its second name, for code written against DoredUvuraz::Utilities.
// It is the same runner: the same builders, clocks and shared "CoroutineManager" host.
#include "foundation/routines/CoroutineManager.h"
#include "foundation/routines/CoroutineManagerExtensions.h"
#include "foundation/routines/TimeHelper.h"

namespace DoredUvuraz::Utilities {

using CoroutineManager = DoredUvuraz::TavioLibs::Utilities::CoroutineManager;
using CoroutineManagerExtensions = DoredUvuraz::TavioLibs::Utilities::CoroutineManagerExtensions;
using TimeHelper = DoredUvuraz::TavioLibs::Utilities::TimeHelper;

}  // namespace DoredUvuraz::Utilities
