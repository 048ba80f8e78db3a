// SPDX-License-Identifier: MIT
#pragma once
// The raster drawing layer, all of it.
#include "Bitmap.h"
#include "Blit.h"
#include "DeviceContext.h"
#include "DibBits.h"
#include "GdiObjects.h"
#include "Gradient.h"
#include "Icon.h"
#include "Picture.h"
#include "Region.h"
#include "Shapes.h"
#include "SystemColors.h"
#include "Text.h"
