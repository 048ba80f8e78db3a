// BMP alpha analysis and the platform loader route, GIF first images and transparency, icon and
// cursor entry choice and transparency, and data that runs out.
#include "imaging/cls32bppDIB.h"
#include "imaging/clsGIFParser.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

namespace {

void le16(QByteArray& b, int v) { b.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); }
void le32(QByteArray& b, std::int64_t v) {
  le16(b, int(v & 0xFFFF));
  le16(b, int((v >> 16) & 0xFFFF));
}

QByteArray infoHeader(int w, int h, int bits) {
  QByteArray b;
  le32(b, 40);
  le32(b, w);
  le32(b, h);
  le16(b, 1);
  le16(b, bits);
  b.append(QByteArray(24, '\0'));
  return b;
}

// A 32-bit BMP file of one colour (blue, green, red, alpha).
QByteArray bmp32(int w, int h, std::array<std::uint8_t, 4> px) {
  QByteArray b("BM");
  le32(b, 54 + 4 * w * std::abs(h));
  le32(b, 0);
  le32(b, 54);
  b += infoHeader(w, h, 32);
  for (int i = 0; i < w * std::abs(h); ++i) b.append(reinterpret_cast<const char*>(px.data()), 4);
  return b;
}

const std::uint8_t* pixel(const cls32bppDIB& d, int x, int y) {
  return d.BitsPointer() + std::size_t(d.Height() - 1 - y) * std::size_t(d.ScanWidth()) + 4 * x;
}

// GIF image data for 8-bit indices without compression: a clear code before every 250 literals
// keeps the code width at 9 bits.
QByteArray lzwData(const std::vector<std::uint8_t>& indices) {
  QByteArray out;
  out.append(char(8));
  std::vector<int> codes;
  for (std::size_t i = 0; i < indices.size(); ++i) {
    if (i % 250 == 0) codes.push_back(256);
    codes.push_back(indices[i]);
  }
  codes.push_back(257);
  QByteArray bits;
  std::uint32_t acc = 0;
  int n = 0;
  for (int c : codes) {
    acc |= std::uint32_t(c) << n;
    n += 9;
    while (n >= 8) {
      bits.append(char(acc & 0xFF));
      acc >>= 8;
      n -= 8;
    }
  }
  if (n) bits.append(char(acc));
  for (qsizetype i = 0; i < bits.size(); i += 255) {
    const QByteArray part = bits.mid(i, 255);
    out.append(char(part.size())).append(part);
  }
  out.append('\0');
  return out;
}

QByteArray gce(int transparent) {
  QByteArray b("\x21\xF9\x04", 3);
  b.append(char(transparent >= 0 ? 1 : 0)).append(2, '\0').append(char(std::max(transparent, 0))).append('\0');
  return b;
}

QByteArray image(int left, int top, int w, int h, const std::vector<std::uint8_t>& indices) {
  QByteArray b(1, char(0x2C));
  le16(b, left);
  le16(b, top);
  le16(b, w);
  le16(b, h);
  b.append('\0');
  return b + lzwData(indices);
}

// A GIF with a 4-colour global table: red, green, blue, white.
QByteArray gif(int screenW, int screenH, const QByteArray& body) {
  QByteArray b("GIF89a");
  le16(b, screenW);
  le16(b, screenH);
  b.append(char(0x81)).append('\0').append('\0');
  b.append(QByteArray("\xFF\0\0\0\xFF\0\0\0\xFF\xFF\xFF\xFF", 12));
  return b + body + char(0x3B);
}

// An icon or cursor file from entries of (width, height, bits, image data).
QByteArray iconFile(int type, const std::vector<std::tuple<int, int, int, QByteArray>>& entries) {
  QByteArray b;
  le16(b, 0);
  le16(b, type);
  le16(b, int(entries.size()));
  std::int64_t offset = 6 + 16 * std::int64_t(entries.size());
  for (const auto& [w, h, bits, data] : entries) {
    b.append(char(w & 0xFF)).append(char(h & 0xFF)).append('\0').append('\0');
    le16(b, 1);
    le16(b, bits);
    le32(b, data.size());
    le32(b, offset);
    offset += data.size();
  }
  for (const auto& e : entries) b += std::get<3>(e);
  return b;
}

// A 32-bit entry of one colour with alpha, or a 4-bit entry whose left column is masked out.
QByteArray entry32(int size, std::uint8_t alpha) {
  QByteArray b = infoHeader(size, 2 * size, 32);
  for (int i = 0; i < size * size; ++i) b.append(char(10)).append(char(20)).append(char(30)).append(char(alpha));
  b.append(QByteArray(((size + 31) / 32) * 4 * size, '\0'));
  return b;
}
QByteArray entry4(int size) {
  QByteArray b = infoHeader(size, 2 * size, 4);
  for (int i = 0; i < 16; ++i) le32(b, i == 1 ? 0x00FF0000 : 0);  // index 1 red
  const int row = ((size * 4 + 31) / 32) * 4;
  for (int y = 0; y < size; ++y) b.append(QByteArray(row, char(0x11)));
  const int maskRow = ((size + 31) / 32) * 4;
  for (int y = 0; y < size; ++y) b.append(char(0x80)).append(QByteArray(maskRow - 1, '\0'));
  return b;
}

}  // namespace

TEST(Bmp, ThirtyTwoBitAlphaAnalysis) {
  struct Case { std::array<std::uint8_t, 4> px; int type; bool alpha; std::array<int, 4> stored; };
  for (const Case& k : {Case{{200, 10, 10, 0}, 1, false, {200, 10, 10, 0}},
                        Case{{200, 10, 10, 100}, 6, true, {78, 3, 3, 100}},
                        Case{{50, 10, 10, 100}, 7, true, {50, 10, 10, 100}}}) {
    for (int h : {3, -3}) {
      cls32bppDIB dib;
      ASSERT_TRUE(dib.LoadPicture_Stream(bmp32(4, h, k.px)));
      EXPECT_EQ(dib.ImageType(), k.type);
      EXPECT_EQ(dib.Alpha(), k.alpha);
      const std::uint8_t* p = pixel(dib, 1, 1);
      EXPECT_EQ((std::array<int, 4>{p[0], p[1], p[2], p[3]}), k.stored);
    }
  }
}

TEST(Bmp, TwentyFourBitGoesThroughThePictureLoader) {
  QImage img(3, 2, QImage::Format_RGB888);
  img.fill(QColor(10, 20, 30));
  img.setPixelColor(0, 0, QColor(200, 100, 50));
  QByteArray bytes;
  QBuffer buf(&bytes);
  buf.open(QIODevice::WriteOnly);
  ASSERT_TRUE(img.save(&buf, "BMP"));
  cls32bppDIB dib;
  ASSERT_TRUE(dib.LoadPicture_Stream(bytes));
  EXPECT_EQ(dib.ImageType(), 1);
  EXPECT_FALSE(dib.Alpha());
  EXPECT_EQ(dib.Width(), 3);
  EXPECT_EQ(pixel(dib, 0, 0)[2], 200);
  EXPECT_EQ(pixel(dib, 2, 1)[0], 30);
  cls32bppDIB none;
  EXPECT_FALSE(none.LoadPicture_Stream(QByteArray(100, 'x')));
}

TEST(Gif, FirstImageAtItsOwnSizeEvenOnALargerScreen) {
  const QByteArray data =
      gif(20, 20, image(5, 6, 3, 2, {0, 1, 2, 3, 0, 1}) + gce(0) + image(0, 0, 1, 1, {3}));
  cls32bppDIB dib;
  ASSERT_TRUE(dib.LoadPicture_Stream(data));
  EXPECT_EQ(dib.ImageType(), 9);
  EXPECT_EQ(dib.Width(), 3);
  EXPECT_EQ(dib.Height(), 2);
  EXPECT_FALSE(dib.Alpha());  // the only control extension comes after the first image
  EXPECT_EQ(pixel(dib, 0, 0)[2], 255);  // red
  EXPECT_EQ(pixel(dib, 2, 0)[0], 255);  // blue
}

TEST(Gif, TransparentIndexGivesClearPixelsAndTableColours) {
  const QByteArray data = gif(4, 1, gce(1) + image(0, 0, 4, 1, {0, 1, 3, 1}));
  cls32bppDIB dib;
  ASSERT_TRUE(clsGIFParser().LoadStream(data, dib));
  EXPECT_TRUE(dib.Alpha());
  EXPECT_EQ(dib.ImageType(), 9);
  const std::uint8_t* red = pixel(dib, 0, 0);
  EXPECT_EQ((std::array<int, 4>{red[0], red[1], red[2], red[3]}), (std::array<int, 4>{0, 0, 255, 255}));
  EXPECT_EQ(pixel(dib, 1, 0)[3], 0);
  EXPECT_EQ(pixel(dib, 2, 0)[1], 255);  // white
  EXPECT_EQ(pixel(dib, 3, 0)[3], 0);
}

TEST(Gif, DataThatRunsOutIsRecognisedWithoutImage) {
  const QByteArray whole = gif(4, 1, gce(1) + image(0, 0, 4, 1, {0, 1, 3, 1}));
  for (int cut : {8, 14, 30, 40}) {
    cls32bppDIB dib;
    dib.InitializeDIB(1, 1);
    EXPECT_TRUE(clsGIFParser().LoadStream(whole.left(cut), dib)) << cut;
    EXPECT_FALSE(dib.handle());
  }
  cls32bppDIB dib;
  EXPECT_FALSE(clsGIFParser().LoadStream(QByteArray("GIF90a") + QByteArray(60, '\0'), dib));
}

TEST(Icon, ChoosesTheEntryNearestTheWantedSize) {
  const QByteArray file = iconFile(1, {{16, 16, 32, entry32(16, 255)}, {32, 32, 32, entry32(32, 128)}});
  cls32bppDIB dib;
  ASSERT_TRUE(dib.LoadPicture_Stream(file));  // asked for 0 × 0: wanted 48 × 48
  EXPECT_EQ(dib.Width(), 32);
  EXPECT_EQ(dib.ImageType(), 8);
  EXPECT_TRUE(dib.Alpha());
  const std::uint8_t* p = pixel(dib, 3, 3);
  EXPECT_EQ((std::array<int, 4>{p[0], p[1], p[2], p[3]}), (std::array<int, 4>{5, 10, 15, 128}));
  ASSERT_TRUE(dib.LoadPicture_Stream(file, 16, 16));
  EXPECT_EQ(dib.Width(), 16);
  // Only entries smaller than asked: the second pass still picks one.
  ASSERT_TRUE(dib.LoadPicture_Stream(iconFile(1, {{16, 16, 32, entry32(16, 255)}, {8, 8, 32, entry32(8, 255)}}), 64, 64));
  EXPECT_GT(dib.Width(), 0);
}

TEST(Icon, CursorTypesAndMaskTransparency) {
  cls32bppDIB dib;
  ASSERT_TRUE(dib.LoadPicture_Stream(iconFile(2, {{16, 16, 32, entry32(16, 255)}})));
  EXPECT_EQ(dib.ImageType(), 12);
  ASSERT_TRUE(dib.LoadPicture_Stream(iconFile(2, {{16, 16, 4, entry4(16)}})));
  EXPECT_EQ(dib.ImageType(), 5);
  ASSERT_TRUE(dib.LoadPicture_Stream(iconFile(1, {{16, 16, 4, entry4(16)}})));
  EXPECT_EQ(dib.ImageType(), 3);
  EXPECT_TRUE(dib.Alpha());
  EXPECT_EQ(pixel(dib, 0, 5)[3], 0);  // masked column
  const std::uint8_t* p = pixel(dib, 1, 5);
  EXPECT_EQ((std::array<int, 4>{p[0], p[1], p[2], p[3]}), (std::array<int, 4>{0, 0, 255, 255}));
  // A directory promising more data than there is is not an icon file.
  QByteArray cut = iconFile(1, {{16, 16, 4, entry4(16)}});
  cut.chop(10);
  EXPECT_FALSE(dib.LoadPicture_Stream(cut));
}
