#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the small media files that the tag, duration, picture-size and camera-data readers are
# tested against into tests/media/files/ (README.md beside this script lists what each one holds).
# Uses Debian's ffmpeg (encoders libmp3lame, flac, libvorbis, libopus, aac, pcm_u8, libx264,
# mjpeg; muxers mp3, flac, ogg, ipod, wav, mp4, matroska) and exiv2 for the photo's Exif.
# The output is the same from run to run with the same ffmpeg, x264 and exiv2 versions: every muxer
# and encoder runs bit-exact (no random stream serials, no tool names, no time of the run) and
# single-threaded.
#   make-media.sh [OUTPUT-DIR]   (default: files/ beside this script)
set -euo pipefail
out=${1:-$(dirname "$0")/files}
mkdir -p "$out"
out=$(cd "$out" && pwd)

ff() {
  ffmpeg -nostdin -hide_banner -loglevel error -y "$@"
}
# Silence at a low rate: a few KiB per file. 2.5 s, so a duration rounded down is 2 s whatever
# padding an encoder adds.
silence() {
  local rate=$1 seconds=$2
  printf '%s\n' -f lavfi -i "anullsrc=r=$rate:cl=mono" -t "$seconds"
}
exact=(-map_metadata -1 -fflags +bitexact -flags:a +bitexact -flags:v +bitexact -threads 1)
flac=(-c:a flac -compression_level 12 -metadata_header_padding 0)

# The tags most files share; the ID3 files and the separated-total Vorbis files differ where noted.
common=(
  -metadata artist="The Quiet Ferns"
  -metadata album_artist="Various Ferns"
  -metadata album="Songs Without Sound"
  -metadata title="Third Silence"
  -metadata date=2019
  -metadata genre=Ambient
)
whole=(-metadata track=3/12 -metadata disc=1/2)

mapfile -t short < <(silence 8000 2.5)

# MP3: ID3v2.3 with Japanese text (written as UTF-16), ID3v2.4 with Icelandic text (UTF-8),
# ID3v1 alone, and no tag at all.
mp3=(-c:a libmp3lame -b:a 8k -write_xing 1)
ff "${short[@]}" "${exact[@]}" "${mp3[@]}" -id3v2_version 3 -write_id3v1 0 \
  -metadata artist="森の楽団" -metadata album_artist="色々な森" -metadata album="静かな歌" \
  -metadata title="三番目の静けさ" "${whole[@]}" -metadata date=2019 -metadata genre=Ambient \
  "$out/id3v23.mp3"
ff "${short[@]}" "${exact[@]}" "${mp3[@]}" -id3v2_version 4 -write_id3v1 0 \
  -metadata artist="Sigur Rós" -metadata album_artist="Sigur Rós" -metadata album="Takk…" \
  -metadata title="Hoppípolla" "${whole[@]}" -metadata date=2019 -metadata genre=Ambient \
  "$out/id3v24.mp3"
# Without an ID3v2 tag the muxer takes the ID3v1 fields by their ID3v2 frame names; the genre
# becomes its ID3v1 number (Ambient: 26).
ff "${short[@]}" "${exact[@]}" "${mp3[@]}" -id3v2_version 0 -write_id3v1 1 \
  -metadata TPE1="The Quiet Ferns" -metadata TALB="Songs Without Sound" \
  -metadata TIT2="Third Silence" -metadata TRCK=3 -metadata TDRC=2019 -metadata TCON=Ambient \
  "$out/id3v1.mp3"
ff "${short[@]}" "${exact[@]}" "${mp3[@]}" -id3v2_version 0 -write_id3v1 0 "$out/untagged.mp3"

# FLAC with "3/12" in TRACKNUMBER; Ogg Vorbis and Opus with the totals in TRACKTOTAL/DISCTOTAL,
# the other way taggers write them.
separate=(-metadata TRACKNUMBER=3 -metadata TRACKTOTAL=12 -metadata DISCNUMBER=1 -metadata DISCTOTAL=2)
ff "${short[@]}" "${exact[@]}" "${flac[@]}" "${common[@]}" "${whole[@]}" \
  "$out/tags.flac"
ff "${short[@]}" "${exact[@]}" -c:a libvorbis -q:a 0 "${common[@]}" "${separate[@]}" \
  "$out/tags.ogg"
ff "${short[@]}" "${exact[@]}" -c:a libopus -b:a 6k "${common[@]}" "${separate[@]}" \
  "$out/tags.opus"

# AAC in MP4 with iTunes-style atoms (trkn and disk carry their totals).
ff "${short[@]}" "${exact[@]}" -c:a aac -b:a 8k "${common[@]}" "${whole[@]}" "$out/tags.m4a"

# WAV with a RIFF INFO list: IART, INAM, IPRD, IGNR, ICRD and IPRT/ITRK; INFO has no album artist
# and no disc.
ff "${short[@]}" "${exact[@]}" -c:a pcm_u8 "${common[@]}" -metadata track=3 "$out/tags.wav"

# An artist with a slash, which a file name cannot hold as it is.
ff "${short[@]}" "${exact[@]}" "${flac[@]}" \
  -metadata artist="Fern/Moss" -metadata album="Undergrowth" -metadata title="Spores" \
  -metadata track=2 -metadata date=1980 -metadata genre=Rock "$out/slash.flac"

# 3 min 07 s of silence: each FLAC frame of silence is one constant subframe of a few bytes; 4608
# samples is the largest frame a streamable-subset decoder must take at this rate.
mapfile -t long < <(silence 8000 187)
ff "${long[@]}" "${exact[@]}" "${flac[@]}" -frame_size 4608 \
  -metadata artist="The Quiet Ferns" -metadata title="A Long Pause" "$out/long.flac"

# Video: a few frames of a test card; two sizes and two containers with the recording time, one
# without it.
card() {
  printf '%s\n' -f lavfi -i "testsrc2=size=$1:rate=5" -t 1
}
h264=(-c:v libx264 -preset veryslow -crf 40 -pix_fmt yuv420p -x264-params threads=1)
mapfile -t small < <(card 64x48)
mapfile -t larger < <(card 80x60)
mapfile -t other < <(card 48x36)
ff "${small[@]}" "${exact[@]}" "${h264[@]}" -metadata creation_time=2024-07-14T09:30:15Z \
  "$out/clip.mp4"
ff "${larger[@]}" "${exact[@]}" "${h264[@]}" -metadata creation_time=2024-07-14T09:30:15Z \
  "$out/clip.mkv"
ff "${other[@]}" "${exact[@]}" "${h264[@]}" "$out/nodate.mp4"

# Photo: one frame as a JPEG, then the camera's Exif added by exiv2.
ff -f lavfi -i "testsrc2=size=40x30" -frames:v 1 "${exact[@]}" -q:v 6 "$out/photo.jpg"
exiv2 -M "set Exif.Image.Make Ascii Quillcam" \
  -M "set Exif.Image.Model Ascii QC-1 Mark II" \
  -M "set Exif.Photo.LensModel Ascii QC 35mm F2" \
  -M "set Exif.Photo.ISOSpeedRatings Short 400" \
  -M "set Exif.Photo.FocalLength Rational 35/1" \
  -M "set Exif.Photo.FNumber Rational 28/10" \
  -M "set Exif.Photo.ExposureTime Rational 1/250" \
  -M "set Exif.Photo.DateTimeOriginal Ascii 2024:07:14 09:30:15" \
  modify "$out/photo.jpg"

du -cb "$out"/* | tail -1
