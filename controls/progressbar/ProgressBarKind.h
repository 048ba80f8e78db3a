// SPDX-License-Identifier: MIT
#pragma once
// Makes "ctlProgressBar" a kind that stored forms can create.
namespace progressbar {
void registerProgressBarKind();
}
