// SPDX-License-Identifier: GPL-3.0-or-later
// Small photos that the tests write themselves: an 8 x 8 grey JPEG, a 1 x 1 grey TIFF and a 1 x 1
// grey PNG, with Exif dates added by the metadata library's own writer when asked for.
#pragma once

#include <QByteArray>
#include <QString>

#include <string>

namespace qf::testing {

enum class PhotoFormat { Jpeg, Tiff, Png };

// The picture alone, without any metadata.
QByteArray plainPhoto(PhotoFormat format);

// Writes the picture to path, with Exif's DateTimeOriginal and DateTimeDigitized where given
// ("2021:07:04 18:30:15"; empty: left out). Returns false when the file could not be written.
bool writePhoto(const QString& path, PhotoFormat format, const std::string& original = {},
                const std::string& digitized = {});

} // namespace qf::testing
