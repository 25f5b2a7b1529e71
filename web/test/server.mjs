// SPDX-License-Identifier: MIT
// A plain static web server for the page tests: python's http.server on
// 127.0.0.1, serving a folder as a school's server would.
import { spawn } from 'node:child_process';
import { cpSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';

import { pageDir } from './browser.mjs';

// A copy of the site under /rudoro/ of a scratch folder, as a teacher
// publishes it; `remove` deletes it.
export function publishedSite() {
  const root = mkdtempSync(path.join(tmpdir(), 'rudoro-www-'));
  const site = path.join(root, 'rudoro');
  cpSync(pageDir, site, { recursive: true });
  return { root, site, remove: () => rmSync(root, { recursive: true, force: true }) };
}

// Serves `folder` on `port` (0: a free one); resolves once it listens.
export function serve(folder, port = 0) {
  const server = spawn('python3', ['-u', '-m', 'http.server', String(port), '--bind', '127.0.0.1',
                                   '--directory', folder],
                       { stdio: ['ignore', 'pipe', 'pipe'] });
  const exited = new Promise((resolve) => server.once('exit', resolve));
  return new Promise((resolve, reject) => {
    let said = '';
    server.stdout.on('data', (data) => {
      said += data;
      const listening = said.match(/port (\d+)/);
      if (listening) {
        resolve({
          port: Number(listening[1]),
          async stop() {
            server.kill();
            await exited;
          },
        });
      }
    });
    server.stderr.resume();  // the request log
    exited.then((code) => reject(new Error(`http.server ended (${code}): ${said}`)));
  });
}
