// What the web tests share: the built site served on loopback (gzipped, as a
// static host would), and Debian's chromium found on PATH, driven by
// playwright-core.
import { execFileSync } from 'node:child_process';
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { existsSync } from 'node:fs';
import { extname, join, normalize, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { chromium } from 'playwright-core';

export const ROOT = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
export const BUILD = join(ROOT, 'build-web');
export const SITE = join(BUILD, 'site');

const TYPES = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
    '.png': 'image/png', '.data': 'application/octet-stream', '.gz': 'application/gzip',
};

// The site on a free loopback port; each file is gzipped once.
export async function serveSite(dir = SITE) {
    const zipped = new Map();
    const server = createServer(async (request, response) => {
        let path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
        if (path.endsWith('/')) path += 'index.html';
        const file = join(dir, path);
        if (!file.startsWith(dir)) return response.writeHead(403).end();
        let body;
        try {
            body = await readFile(file);
        } catch {
            return response.writeHead(404).end();
        }
        const headers = { 'content-type': TYPES[extname(file)] || 'application/octet-stream', 'cache-control': 'no-store' };
        if (/\bgzip\b/.test(request.headers['accept-encoding'] || '') && extname(file) !== '.gz') {
            if (!zipped.has(file)) zipped.set(file, gzipSync(body, { level: 9 }));
            body = zipped.get(file);
            headers['content-encoding'] = 'gzip';
        }
        headers['content-length'] = body.length;
        response.writeHead(200, headers).end(body);
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    return { url: `http://127.0.0.1:${server.address().port}/`, close: () => new Promise((r) => server.close(r)) };
}

export function chromiumPath() {
    for (const name of ['chromium', 'chromium-browser']) {
        try {
            return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
        } catch {
            // not this name
        }
    }
    throw new Error('no chromium on PATH (bash scripts/test-web installs Debian\'s)');
}

export function launch() {
    return chromium.launch({
        executablePath: chromiumPath(),
        args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
            '--disable-component-update', '--disable-sync'],
    });
}

export function siteBuilt() {
    return existsSync(join(SITE, 'index.html'));
}
