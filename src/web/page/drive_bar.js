// SPDX-License-Identifier: MIT
// Drive A: on the page's bar: files uploaded from the computer (an existing
// name is replaced only when the pupil agrees), one file downloaded, and the
// whole drive downloaded as one zip file, the pupil's backup. All of it reads
// and writes the storage itself (drive_store.js), so it shows what every tab
// saved; the program's view follows at its next listing.
'use strict';

class DriveBar {
  // `drive` is the promise of the tab's DriveStore; `tell` puts a line on the bar.
  constructor(drive, tell) {
    this.drive = drive;
    this.tell = tell;
  }

  // The files one by one: each read, asked about when A: has its name, stored.
  // The list is taken at once (an input's own list empties when it is reset).
  async upload(fileList) {
    const files = Array.from(fileList);
    const drive = await this.drive;
    const written = [], kept = [];
    for (const file of files) {
      const name = file.name.replace(/[/\x00]/g, '_');
      let contents;
      try {
        contents = new Uint8Array(await file.arrayBuffer());
      } catch (error) {
        this.tell(`Файл ${name} не прочитан с компьютера: ${error?.message ?? error}`);
        continue;
      }
      const present = await drive.file(name);
      if (present === null) continue;  // told
      if (present !== undefined && !window.confirm(`Заменить файл ${name}?`)) {
        kept.push(name);
        continue;
      }
      if (await drive.write(name, contents, file.lastModified || Date.now()) !== null) {
        written.push(name);
      }
    }
    const lines = [];
    if (written.length) lines.push(`На диск A: записано: ${written.join(', ')}`);
    if (kept.length) lines.push(`Оставлены прежними: ${kept.join(', ')}`);
    if (lines.length) this.tell(lines.join('. '));
  }

  // The names on A: now, [] when there are none or they cannot be read (told).
  async names() {
    const names = await (await this.drive).names();
    if (names && !names.length) this.tell('На диске A: нет файлов');
    return names ?? [];
  }

  async downloadFile(name) {
    const contents = await this.contents(name);
    if (contents) DriveBar.offer(contents, name.slice(name.lastIndexOf('/') + 1));
  }

  // The bytes of a file of A: as the storage holds them; null (told) when
  // it is gone or cannot be read.
  async contents(name) {
    const record = await (await this.drive).file(name);
    if (record === undefined) this.tell(`Файла ${name} на диске A: уже нет`);
    return record ? record.contents : null;
  }

  // "Скачать всё": every file of A: in one zip file.
  async downloadAll() {
    const files = await (await this.drive).files();
    if (!files) return;  // told
    if (!files.length) {
      this.tell('На диске A: нет файлов');
      return;
    }
    const zip = ZipWriter.storedZip(files);
    if (!zip) {
      this.tell('Диск A: слишком велик для одного zip-файла: скачайте файлы по одному');
      return;
    }
    const day = new Date().toLocaleDateString('sv');  // YYYY-MM-DD
    DriveBar.offer(zip, `rudoro-A-${day}.zip`);
    this.tell(`Скачан диск A:: файлов ${files.length}`);
  }

  // Hands the bytes to the browser as a download.
  static offer(bytes, fileName) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    link.download = fileName;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  }
}
