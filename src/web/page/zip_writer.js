// SPDX-License-Identifier: MIT
// A zip file of stored (uncompressed) entries: a local header and the bytes
// of each file, then the central directory and its end record. Names are
// UTF-8 (general purpose flag bit 11), times the local DOS date and time,
// each entry checked by its CRC-32. Without the zip64 extension: at most
// 65 535 entries and 4 GiB less one byte in all.
'use strict';

// The one name this script defines.
const ZipWriter = (() => {
  const UTF8_NAMES = 0x0800;
  const VERSION = 20;  // 2.0: the version every reader takes
  const LIMIT = 0xffffffff;

  const CRC_TABLE = new Uint32Array(256).map((_, n) => {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });

  function crc32(bytes) {
    let c = 0xffffffff;
    for (const byte of bytes) c = CRC_TABLE[(c ^ byte) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
  }

  // The DOS time and date of a moment (ms), local time; 1980 at the earliest.
  function dosTime(ms) {
    const at = new Date(Math.max(ms, new Date(1980, 0, 1).getTime()));
    return {
      time: (at.getHours() << 11) | (at.getMinutes() << 5) | (at.getSeconds() >> 1),
      date: ((Math.min(at.getFullYear(), 2107) - 1980) << 9) | ((at.getMonth() + 1) << 5) |
            at.getDate(),
    };
  }

  // Little-endian fields into a byte array.
  class Fields {
    constructor(size) {
      this.bytes = new Uint8Array(size);
      this.view = new DataView(this.bytes.buffer);
      this.at = 0;
    }

    u16(value) {
      this.view.setUint16(this.at, value, true);
      this.at += 2;
      return this;
    }

    u32(value) {
      this.view.setUint32(this.at, value, true);
      this.at += 4;
      return this;
    }

    put(bytes) {
      this.bytes.set(bytes, this.at);
      this.at += bytes.length;
      return this;
    }
  }

  // The fields a local header and its central directory record share, from
  // "version needed" to the extra field's length.
  function common(fields, entry) {
    return fields.u16(VERSION).u16(UTF8_NAMES).u16(0).u16(entry.dos.time).u16(entry.dos.date)
        .u32(entry.crc).u32(entry.contents.length).u32(entry.contents.length)
        .u16(entry.name.length).u16(0);
  }

  return class ZipWriter {
    // The zip file of the files ({ name, contents: Uint8Array, time: ms }),
    // or null when they are too many or too large for it.
    static storedZip(files) {
      const encoder = new TextEncoder();
      const entries = files.map((file) => ({
        name: encoder.encode(file.name), contents: file.contents, crc: crc32(file.contents),
        dos: dosTime(file.time),
      }));
      const localSize = entries.reduce((sum, e) => sum + 30 + e.name.length + e.contents.length, 0);
      const centralSize = entries.reduce((sum, e) => sum + 46 + e.name.length, 0);
      if (entries.length > 0xffff || localSize + centralSize + 22 > LIMIT) return null;

      const zip = new Fields(localSize + centralSize + 22);
      const offsets = entries.map((entry) => {
        const offset = zip.at;
        common(zip.u32(0x04034b50), entry).put(entry.name).put(entry.contents);
        return offset;
      });
      entries.forEach((entry, i) => {
        common(zip.u32(0x02014b50).u16(VERSION), entry)
            .u16(0).u16(0).u16(0).u32(0).u32(offsets[i]).put(entry.name);
      });
      zip.u32(0x06054b50).u16(0).u16(0).u16(entries.length).u16(entries.length)
          .u32(centralSize).u32(localSize).u16(0);
      return zip.bytes;
    }
  };
})();
