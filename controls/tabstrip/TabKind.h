// SPDX-License-Identifier: MIT
#pragma once
// Registers the strip as a user-control kind of stored forms, under "ctlAeroTab".

namespace tabstrip {

void registerTabStripKind();

}  // namespace tabstrip
