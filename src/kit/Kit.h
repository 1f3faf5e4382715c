#pragma once

/// The themed layout kit, for layout files. Every builder adds one thing below a `Parent` and takes a `Place` last:
///
///     auto& panel = kit::Dialog(canvas, "Paused");
///     auto& buttons = kit::Row(panel, {.gap = 32});
///     kit::Button(buttons, "Resume", kit::Primary);

#include "kit/Buttons.h"
#include "kit/Containers.h"
#include "kit/Inputs.h"
#include "kit/Labels.h"
#include "kit/Panels.h"
#include "kit/Pictures.h"
#include "kit/Toast.h"
