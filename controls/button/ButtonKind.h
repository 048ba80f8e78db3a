// SPDX-License-Identifier: MIT
#pragma once
// Makes "ctlAButton" a kind that stored forms can create.
namespace button {
void registerButtonKind();
}
