// SPDX-License-Identifier: MIT
#pragma once
// One image as a 32-bit premultiplied blue-green-red-alpha bitmap, bottom row first, filled by the
// format readers and drawn with opacity.
#include "imaging/ImageKind.h"
#include "platform/drawing/GdiTypes.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <variant>

class cls32bppDIB {
 public:
  cls32bppDIB();
  ~cls32bppDIB();
  cls32bppDIB(const cls32bppDIB&) = delete;
  cls32bppDIB& operator=(const cls32bppDIB&) = delete;

  const platform::HBITMAP& handle() const { return handle_; }
  std::uint8_t* BitsPointer() const { return BitsPointer_; }
  int Width() const { return Width_; }
  int Height() const { return Height_; }
  int ScanWidth() const { return Width_ * 4; }
  bool Alpha() const { return Alpha_; }
  int ImageType() const { return ImageType_; }  // an imaging::ImageKind
  bool ManageOwnDC() const { return ManageOwnDC_; }
  void setManageOwnDC(bool bManage);
  bool isWin95Alpha() const { return SystemClass_ == 1 && Alpha_; }

  // Set by the format readers of the kit only.
  void setAlpha(bool alpha) { Alpha_ = alpha; }
  void setImageType(imaging::ImageKind type) { ImageType_ = int(type); }
  void setSourceBytes(const QByteArray& bytes) { SourceBytes_ = bytes; }

  bool LoadPicture_File(const QString& Filename, int iconCx = 0, int iconCy = 0, bool SaveFormat = false);
  bool LoadPicture_Stream(const QByteArray& inStream, int iconCx = 0, int iconCy = 0, int streamStart = 0,
                          int streamLength = 0, bool SaveFormat = false);
  // ResSection: a type name for custom data, or a picture kind (0 bitmap, 1 icon, 2 cursor). The
  // resources are always this program's own.
  bool LoadPicture_Resource(int ResIndex, const std::variant<QString, int>& ResSection, int iconCx = 0,
                            int iconCy = 0, int streamStart = 0, int streamLength = 0);
  bool LoadPicture_StdPicture(const platform::HPICTURE& Picture);
  // A bitmap or an icon (or cursor).
  bool LoadPicture_ByHandle(const platform::HBITMAP& bitmap);
  bool LoadPicture_ByHandle(const platform::HICON& icon);

  bool InitializeDIB(int Width, int Height);
  // For the kit's readers that write every pixel: as InitializeDIB, without clearing the pixels.
  bool initializeForOverwrite(int width, int height);
  void DestroyDIB();
  platform::HDC LoadDIBinDC(bool bLoad);
  bool Render(platform::HDC destinationDC, int x = 0, int y = 0, int dx = 0, int dy = 0, int Opacity = 100);
  void ScaleImage(int destWidth, int destHeight, int& NewWidth, int& NewHeight,
                  int ScaleMode = imaging::kScaleToFit) const;
  void CopyImageTo(cls32bppDIB* cDIBclass, bool CopyOriginalFormat = false) const;
  bool GetOrginalFormat(QByteArray& outStream) const;
  bool SaveToFile(const QString& Filename, bool PromptOverwrite = true) const;
  bool SaveToStream(QByteArray& outStream) const;

 private:
  bool ParseImageSource(const QByteArray& bytes, int offset, int length, int iconCx, int iconCy);
  QByteArray bmpFileBytes() const;

  platform::HBITMAP handle_;
  std::uint8_t* BitsPointer_ = nullptr;
  int Height_ = 0;
  int Width_ = 0;
  platform::HDC MemDC_ = nullptr;
  platform::HBITMAP PrevBitmap_;
  int SystemClass_ = 0;  // always the NT family here
  int ImageType_ = 0;
  bool ManageOwnDC_ = false;
  bool Alpha_ = false;
  QByteArray SourceBytes_;
};
