// SPDX-License-Identifier: MIT
#include "imaging/cls32bppDIB.h"

#include "imaging/clsBMPParser.h"
#include "imaging/clsGIFParser.h"
#include "imaging/clsICOParser.h"
#include "imaging/clsPNGParser.h"
#include "imaging/mdlParsers.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/Rounding.h"
#include "platform/drawing/Blit.h"
#include "platform/drawing/DibBits.h"
#include "platform/drawing/Picture.h"

#include <QtEndian>

#include <cmath>
#include <cstring>

using namespace platform;

namespace {
// Both LoadPicture_File and LoadPicture_Stream refuse data below this size before any reader is
// tried.
constexpr int kMinimumImageBytes = 57;  // smaller data cannot hold any image the kit reads
// A saved BMP: the 14-byte file header, the 40-byte info header, then the pixels.
constexpr std::uint32_t kInfoHeaderBytes = 40;
// The pixels start at byte 54. bmpFileBytes writes this both as the pixel offset in the file
// header and as the extra size added to the pixel bytes.
constexpr std::uint32_t kPixelsAt = 14 + kInfoHeaderBytes;
}  // namespace

cls32bppDIB::cls32bppDIB() = default;

cls32bppDIB::~cls32bppDIB() { DestroyDIB(); }

// Turning management off restores the bitmap that was selected before and deletes the DC. Turning
// it on creates a DC at once only when an image exists; otherwise InitializeDIB and
// initializeForOverwrite create it once an image is made.
void cls32bppDIB::setManageOwnDC(bool bManage) {
  if (!bManage) {
    if (MemDC_) {
      if (PrevBitmap_) SelectObject(MemDC_, PrevBitmap_);
      PrevBitmap_.reset();
      DeleteDC(MemDC_);
      MemDC_ = nullptr;
    }
  } else if (!MemDC_ && handle_) {
    MemDC_ = CreateCompatibleDC(nullptr);
  }
  ManageOwnDC_ = bManage;
}

// DestroyDIB runs first, so any failure leaves the object empty. A negative height is accepted and
// made positive, so rows are always stored bottom row first: -10 gives 10 rows.
bool cls32bppDIB::InitializeDIB(int Width, int Height) {
  DestroyDIB();
  if (Width < 0 || Height == 0) return false;
  BITMAPINFO info;
  info.bmiHeader.biWidth = Width;
  info.bmiHeader.biHeight = std::abs(Height);
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biSizeImage = std::uint32_t(std::int64_t(Width) * std::abs(std::int64_t(Height)) * 4);
  if (!MemDC_ && ManageOwnDC_) MemDC_ = CreateCompatibleDC(nullptr);
  std::uint8_t* bits = nullptr;
  handle_ = CreateDIBSection(MemDC_, info, DIB_RGB_COLORS, &bits);
  if (!handle_) return false;
  BitsPointer_ = bits;
  Width_ = Width;
  Height_ = std::abs(Height);
  return true;
}

// Unlike InitializeDIB, this rejects a zero width and a negative height.
bool cls32bppDIB::initializeForOverwrite(int width, int height) {
  DestroyDIB();
  if (width <= 0 || height <= 0) return false;
  if (!MemDC_ && ManageOwnDC_) MemDC_ = CreateCompatibleDC(nullptr);
  handle_ = Bitmap::createForOverwrite(width, height);
  if (!handle_) return false;
  BitsPointer_ = handle_->bits();
  Width_ = width;
  Height_ = height;
  return true;
}

// The previously selected bitmap goes back into the DC before the DC is deleted. The saved source
// bytes are cleared only when an image existed. ManageOwnDC_ is kept.
void cls32bppDIB::DestroyDIB() {
  if (MemDC_) {
    if (PrevBitmap_) SelectObject(MemDC_, PrevBitmap_);
    DeleteDC(MemDC_);
    MemDC_ = nullptr;
  }
  if (handle_) {
    handle_.reset();
    SourceBytes_.clear();
  }
  Width_ = Height_ = 0;
  BitsPointer_ = nullptr;
  PrevBitmap_.reset();
  Alpha_ = false;
  ImageType_ = 0;
}

// Loading remembers the bitmap the DC held before, only on the first load, so that a later unload
// can put it back. Callers pair a true call with a false one, as ConvertstdPicTo32bpp does.
// Unloading deletes the DC unless it is managed.
HDC cls32bppDIB::LoadDIBinDC(bool bLoad) {
  if (bLoad) {
    if (!handle_) return nullptr;
    if (!MemDC_) MemDC_ = CreateCompatibleDC(nullptr);
    if (!MemDC_) return nullptr;
    if (!PrevBitmap_) PrevBitmap_ = SelectObject(MemDC_, handle_);
    return MemDC_;
  }
  if (PrevBitmap_ && MemDC_) {
    SelectObject(MemDC_, PrevBitmap_);
    if (!ManageOwnDC_) {
      DeleteDC(MemDC_);
      MemDC_ = nullptr;
    }
  }
  PrevBitmap_.reset();
  return nullptr;
}

// Opacity 0 draws nothing yet succeeds. Other values become their absolute value modulo 100, with
// 0 meaning full: 150 gives 50, -30 gives 30, and 100 or 200 give 100. Then 50 becomes 50 × 255 /
// 100 = 127.5, rounded to 128. A dx or dy of 0 or less draws at the image's own size.
bool cls32bppDIB::Render(HDC destinationDC, int x, int y, int dx, int dy, int Opacity) {
  if (!handle_ || !destinationDC) return false;
  if (Opacity == 0) return true;
  Opacity = std::abs(Opacity) % 100;
  if (Opacity == 0) Opacity = 100;
  if (dx <= 0) dx = Width_;
  if (dy <= 0) dy = Height_;
  // Our own DC when there is one, else a temporary one; the DIB is selected only for this call.
  HDC source = MemDC_;
  const bool temporary = !source;
  if (temporary) source = CreateCompatibleDC(nullptr);
  if (!source) return false;
  HBITMAP previous;
  // The DIB may already be selected, for example after LoadDIBinDC(true). In that case it is
  // neither selected again nor deselected afterwards.
  const bool selectedHere = source->bitmap != handle_;
  if (selectedHere) previous = SelectObject(source, handle_);
  const int oldMode = SetStretchBltMode(destinationDC, HALFTONE);
  BLENDFUNCTION blend;
  blend.SourceConstantAlpha = std::uint8_t(platform::roundEven(Opacity * 255.0 / 100.0));
  // Per-pixel alpha is used only when the image has alpha. The pixels are already premultiplied,
  // which is the form AlphaBlend expects.
  blend.AlphaFormat = Alpha_ ? AC_SRC_ALPHA : 0;
  const bool ok = AlphaBlend(destinationDC, x, y, dx, dy, source, 0, 0, Width_, Height_, blend);
  // A zero from SetStretchBltMode means the call failed, so there is no earlier mode to restore.
  if (oldMode) SetStretchBltMode(destinationDC, oldMode);
  if (selectedHere) SelectObject(source, previous);
  if (temporary) DeleteDC(source);
  return ok;
}

// Without an image the outputs are left untouched. Fitting uses the smaller ratio, truncated:
// 200×100 into 50×50 gives ratios 0.25 and 0.5, so 50×25. Scaling down to fit keeps ratio 1 only
// when both ratios exceed 1: 200×100 into 400×400 stays 200×100.
void cls32bppDIB::ScaleImage(int destWidth, int destHeight, int& NewWidth, int& NewHeight, int ScaleMode) const {
  if (!handle_) return;
  switch (ScaleMode) {
    case imaging::kScaleToFit:
    case imaging::kScaleDownToFit: {
      const float xRatio = float(destWidth) / float(Width_);
      const float yRatio = float(destHeight) / float(Height_);
      float r = std::min(xRatio, yRatio);
      if (ScaleMode == imaging::kScaleDownToFit && xRatio > 1 && yRatio > 1) r = 1;
      NewWidth = int(r * float(Width_));
      NewHeight = int(r * float(Height_));
      break;
    }
    case imaging::kScaleToBox:
      NewWidth = destWidth;
      NewHeight = destHeight;
      break;
    default:
      NewWidth = Width_;
      NewHeight = Height_;
  }
}

// Copying into itself is refused, because destroying the target would free the source pixels.
void cls32bppDIB::CopyImageTo(cls32bppDIB* cDIBclass, bool CopyOriginalFormat) const {
  if (!handle_ || !cDIBclass || cDIBclass == this) return;
  cDIBclass->DestroyDIB();
  if (!cDIBclass->InitializeDIB(Width_, Height_)) return;
  std::memcpy(cDIBclass->BitsPointer(), BitsPointer_, handle_->byteCount());
  cDIBclass->setAlpha(Alpha_);
  cDIBclass->setImageType(imaging::ImageKind(ImageType_));
  if (CopyOriginalFormat && !SourceBytes_.isEmpty()) cDIBclass->setSourceBytes(SourceBytes_);
}

bool cls32bppDIB::GetOrginalFormat(QByteArray& outStream) const {
  if (SourceBytes_.isEmpty()) return false;
  outStream = SourceBytes_;
  return true;
}

// The caller must hold an image. The zero-filled array leaves compression at offset 30 as zero,
// that is uncompressed. The height is written positive, so rows are bottom-up. The pixels are
// written as stored, premultiplied. A 2×2 image gives 16 pixel bytes and a file size of 70.
QByteArray cls32bppDIB::bmpFileBytes() const {
  const std::uint32_t pixelBytes = std::uint32_t(handle_->byteCount());
  QByteArray out(qsizetype(pixelBytes) + kPixelsAt, '\0');
  auto put16 = [&](int at, std::uint16_t v) { qToLittleEndian(v, out.data() + at); };
  auto put32 = [&](int at, std::uint32_t v) { qToLittleEndian(v, out.data() + at); };
  out[0] = 'B';
  out[1] = 'M';
  put32(2, pixelBytes + kPixelsAt);
  put32(10, kPixelsAt);
  put32(14, kInfoHeaderBytes);
  put32(18, std::uint32_t(Width_));
  put32(22, std::uint32_t(Height_));
  put16(26, 1);
  put16(28, 32);
  put32(34, pixelBytes);
  std::memcpy(out.data() + kPixelsAt, BitsPointer_, pixelBytes);
  return out;
}

bool cls32bppDIB::SaveToStream(QByteArray& outStream) const {
  if (!handle_) {
    outStream.clear();
    return false;
  }
  outStream = bmpFileBytes();
  return true;
}

bool cls32bppDIB::SaveToFile(const QString& Filename, bool PromptOverwrite) const {
  if (!handle_ || Filename.isEmpty()) return false;
  // The question is asked only when the file already exists. Its default is the second button, No,
  // and No cancels the save.
  if (PromptOverwrite && entryExists(Filename) &&
      MsgBox(QStringLiteral("Overwrite current file?"), vbYesNo + vbQuestion + vbDefaultButton2,
             QStringLiteral("Overwrite Confirmation")) == vbNo)
    return false;
  return writeWholeFile(Filename, bmpFileBytes());
}

// The BMP reader runs last because it also falls back to the system picture loader. The result is
// whether a bitmap now exists, not what any single reader returned.
bool cls32bppDIB::ParseImageSource(const QByteArray& bytes, int offset, int length, int iconCx, int iconCy) {
  DestroyDIB();
  iconCx = std::max(iconCx, 0);
  iconCy = std::max(iconCy, 0);
  // Each reader is tried only when the one before did not recognise the data.
  QByteArray data = bytes;
  if (!clsPNGParser().LoadStream(data, *this, offset, length) && !clsGIFParser().LoadStream(data, *this, offset, length) &&
      !clsICOParser().LoadStream(data, iconCx, iconCy, *this, offset, length))
    clsBMPParser().LoadStream(data, *this, offset, length);
  return bool(handle_);
}

// The whole file is kept as the original format, and only after a successful decode.
bool cls32bppDIB::LoadPicture_File(const QString& Filename, int iconCx, int iconCy, bool SaveFormat) {
  if (!entryExists(Filename)) return false;
  const std::optional<QByteArray> bytes = readWholeFile(Filename);
  if (!bytes || bytes->size() < kMinimumImageBytes) return false;
  if (!ParseImageSource(*bytes, 0, int(bytes->size()), iconCx, iconCy)) return false;
  if (SaveFormat) SourceBytes_ = *bytes;
  return true;
}

bool cls32bppDIB::LoadPicture_Stream(const QByteArray& inStream, int iconCx, int iconCy, int streamStart,
                                     int streamLength, bool SaveFormat) {
  if (inStream.isEmpty()) return false;
  streamStart = std::max(streamStart, 0);
  // With 100 bytes, a start of 20 and a length of 0 or 200, the length becomes 80. A start of 120
  // leaves -20, clamped to 0, which fails the minimum.
  const std::int64_t available = inStream.size() - std::int64_t(streamStart);
  // A length of 0, or one running past the end of the array, means up to the end.
  if (streamLength <= 0 || streamLength > available) streamLength = int(std::max<std::int64_t>(available, 0));
  if (streamLength < kMinimumImageBytes) {
    // Destroyed here because ParseImageSource, which would otherwise clear the old image, is never
    // reached.
    DestroyDIB();
    return false;
  }
  if (!ParseImageSource(inStream, streamStart, streamLength, iconCx, iconCy)) return false;
  // The whole array is stored as the original format, not only the window that was read.
  if (SaveFormat) SourceBytes_ = inStream;
  return true;
}

bool cls32bppDIB::LoadPicture_Resource(int ResIndex, const std::variant<QString, int>& ResSection, int iconCx,
                                       int iconCy, int streamStart, int streamLength) {
  DestroyDIB();
  // Named types go through the stream path without keeping the source bytes. Numeric kinds go
  // through the picture converters.
  if (const QString* type = std::get_if<QString>(&ResSection)) {
    LoadPicture_Stream(LoadResData(ResIndex, *type), iconCx, iconCy, streamStart, streamLength, false);
  } else {
    LoadPicture_StdPicture(LoadResPicture(ResIndex, std::get<int>(ResSection)));
  }
  return bool(handle_);
}

bool cls32bppDIB::LoadPicture_StdPicture(const HPICTURE& Picture) {
  if (!Picture) return false;
  // Bitmaps pass a bit count of 0 so that the converter asks the bitmap for its own depth. Every
  // other picture type goes through the icon converter.
  if (Picture->Type() == PICTYPE_BITMAP)
    clsBMPParser().ConvertstdPicTo32bpp(Picture, *this, 0);
  else
    clsICOParser().ConvertstdPicTo32bpp(Picture, *this);
  return bool(handle_);
}

bool cls32bppDIB::LoadPicture_ByHandle(const HBITMAP& bitmap) {
  return bitmap && LoadPicture_StdPicture(Picture::fromBitmap(bitmap));
}

bool cls32bppDIB::LoadPicture_ByHandle(const HICON& icon) {
  return icon && LoadPicture_StdPicture(Picture::fromIcon(icon));
}
