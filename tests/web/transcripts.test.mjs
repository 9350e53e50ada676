// The WebAssembly build of the plain game, under node, plays every transcript
// and walkthrough through the same runner and against the same expected
// files as the native game.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, writeFileSync, chmodSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { ROOT, BUILD } from './support.mjs';

const run = promisify(execFile);
const program = join(BUILD, 'wasm', 'brindlemoor.js');
const runner = join(ROOT, 'tests', 'transcripts', 'run_transcript.sh');

// The runner starts "the game" as one program: a script that hands it to node.
const game = join(mkdtempSync(join(tmpdir(), 'bm-wasm-')), 'brindlemoor');
writeFileSync(game, `#!/bin/sh\nexec node --no-experimental-fetch ${JSON.stringify(program)} "$@"\n`);
chmodSync(game, 0o755);

const scripts = ['transcripts', 'walkthrough'].flatMap((folder) =>
    readdirSync(join(ROOT, 'tests', folder)).filter((f) => f.endsWith('.in')).map((f) => join(ROOT, 'tests', folder, f)));

test('the WebAssembly game plays every transcript as the native one does', { concurrency: 6 }, async (t) => {
    assert.ok(existsSync(program), `${program} is missing: bash scripts/build-web builds it`);
    assert.ok(scripts.length > 10);
    await Promise.all(scripts.map((input) => t.test(input.slice(ROOT.length + 1), async () => {
        const world = /^# *world: *(\S+)/m.exec(readFileSync(input, 'utf8'))?.[1] ?? 'game';
        const worldDir = world === 'game' ? join(BUILD, 'host') : join(BUILD, 'host', 'tests', 'fixtures', world);
        await run('bash', [runner, game, worldDir, input, input.replace(/\.in$/, '.out')], { maxBuffer: 1 << 24 });
    })));
});
