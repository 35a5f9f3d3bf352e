// SPDX-License-Identifier: GPL-3.0-or-later
// The date and time a photo was taken, read from the Exif data of its file. This is the one place
// that talks to the metadata library, so the rest of the program never sees its headers.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QTime>

#include <optional>
#include <string_view>

namespace qf {

// A date and a time of day as the camera's clock showed them. Exif keeps no time zone with them,
// so they are never converted.
struct CaptureDate {
  QDate date;
  QTime time;
  bool operator==(const CaptureDate&) const = default;
};

// Sets the metadata library up. Its setting-up is not safe to run on two threads at once: a program
// that reads dates off its main thread calls this on the main thread first.
void prepareCaptureDates();

// Exif's DateTimeOriginal, else its DateTimeDigitized, of the regular file at the native path.
// Nothing when the file has neither, is damaged, is not a regular file or is in a format the
// library does not read. Only the metadata is read, not the image.
std::optional<CaptureDate> readCaptureDate(const QByteArray& nativePath);

// An Exif date text, "YYYY:MM:DD HH:MM:SS" (dashes allowed in the date, a "T" between the two).
// Nothing for a blank or zeroed date ("    :  :     :  :  ", "0000:00:00 00:00:00") or an
// impossible one.
std::optional<CaptureDate> parseExifDateTime(std::string_view text);

// A photo's camera, lens and exposure, as its Exif data gives them, and its size in pixels. Each
// field is empty, or 0, when the photo does not say.
struct PhotoDetails {
  QString make;
  QString model;
  QString lens;
  int iso = 0;
  double focalLength = 0; // millimetres
  double aperture = 0;    // the f-number
  // The exposure time in seconds as a fraction (1/250); 0/0 when not given.
  quint32 exposureNumerator = 0;
  quint32 exposureDenominator = 0;
  int width = 0;
  int height = 0;
};

// The details of the regular file at the native path; nothing when the library does not read it.
// Read as the capture date is: the head of the file first, the whole file only when the head
// holds no metadata.
std::optional<PhotoDetails> readPhotoDetails(const QByteArray& nativePath);

} // namespace qf
