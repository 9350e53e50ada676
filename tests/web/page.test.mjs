// The page in Debian's chromium: the screen, the keys and buttons, the save in
// the browser's storage, the tones and the text mode, read through the
// page's window.brindlemoor.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gunzipSync } from 'node:zlib';
import { BUILD, launch, serveSite, siteBuilt } from './support.mjs';

const PROMPT = /Your Command\? *$/m;
let server, browser;

before(async () => {
    assert.ok(siteBuilt(), 'build-web/site is missing: bash scripts/build-web builds it');
    server = await serveSite();
    browser = await launch();
});
after(async () => {
    await browser?.close();
    await server?.close();
});

// A page of its own (its own storage unless a context is given), at the title.
async function openGame(context) {
    const page = await (context ?? (await browser.newContext({ viewport: { width: 800, height: 700 } }))).newPage();
    page.on('pageerror', (e) => assert.fail(`page error: ${e.message}`));
    await page.goto(server.url);
    await page.evaluate(() => window.brindlemoor.ready);
    return page;
}

const screenText = (page) => page.evaluate(() => window.brindlemoor.screenText().join('\n'));

// Waits until the screen shows the pattern; a failure shows the screen.
async function waitFor(page, pattern) {
    try {
        await page.waitForFunction(([source, flags]) => new RegExp(source, flags).test(window.brindlemoor.screenText().join('\n')),
            [pattern.source, pattern.flags], { timeout: 10000 });
    } catch (error) {
        assert.fail(`the screen never showed ${pattern}:\n${await screenText(page)}`);
    }
}

async function startGame(page) {
    await page.keyboard.press('Enter');
    await waitFor(page, /Front drive/);
    await waitFor(page, PROMPT);
}

// The row of the screen that holds the prompt the cursor is on.
async function promptRow(page) {
    const [rows, cursor] = await page.evaluate(() => [window.brindlemoor.screenText(), window.brindlemoor.cursor()]);
    return rows[cursor.row - 1].trimEnd();
}

// F5 or F6 and its question answered.
async function saveOrRestore(page, key) {
    await page.keyboard.press(key);
    await waitFor(page, /\(Y\/N\) \?/);
    await page.keyboard.press('y');
}

async function command(page, text) {
    await page.keyboard.type(text);
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => / Your Command\? *$/.test(
        window.brindlemoor.screenText()[window.brindlemoor.cursor().row - 1]));
}

test('the title screen: text, colours and the cursor', async () => {
    const page = await openGame();
    const rows = await page.evaluate(() => window.brindlemoor.screenText());
    assert.equal(rows.length, 25);
    assert.ok(rows.every((r) => [...r].length === 80));
    assert.match(rows.join('\n'), /B R I N D L E M O O R/);
    assert.match(rows.join('\n'), /Press ENTER to start the adventure/);
    const attributes = await page.evaluate(() => window.brindlemoor.attributes());
    const row = rows.findIndex((r) => r.includes('B R I N D'));
    const col = rows[row].indexOf('B');
    assert.equal(attributes[row][col] & 0x0f, 0x04, 'the title is red');
    assert.equal((attributes[row][col] >> 4) & 0x07, 0x07, 'on grey');
    const cursor = await page.evaluate(() => window.brindlemoor.cursor());
    assert.ok(cursor.row >= 1 && cursor.row <= 25 && cursor.col >= 1 && cursor.col <= 80);
    await page.context().close();
});

test('typing with the editing keys, the F1 and F2 panels and the Esc screen', async () => {
    const page = await openGame();
    await startGame(page);
    await page.keyboard.type('xlokk');
    await page.keyboard.press('Backspace');
    await page.keyboard.press('Home');
    await page.keyboard.press('Delete');
    await page.keyboard.press('End');
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('Insert');
    await page.keyboard.type('o');
    assert.equal(await promptRow(page), ' Your Command? look');
    await page.keyboard.press('Enter');
    await waitFor(page, /Your Command\? look *\n(.*\n)* You are on the front drive/);

    for (const [key, title] of [['F1', /Function Keys(.*\n)*.*F10 += Quit Game/], ['F2', /INVENTORY/]]) {
        await page.keyboard.press(key);
        await waitFor(page, title);
        await page.keyboard.press('Escape');
        await page.waitForFunction(([s]) => !new RegExp(s).test(window.brindlemoor.screenText().join('\n')),
            [title.source]);
    }
    await page.keyboard.press('Escape');
    await waitFor(page, /^C:>/);
    assert.equal((await screenText(page)).replace(/\s/g, ''), 'C:>');
    await page.keyboard.press('Enter');
    await waitFor(page, /Front drive/);
    await page.context().close();
});

test('Ctrl-P through its button shows the game plan, and Alt-1 is F1', async () => {
    const page = await openGame();
    await startGame(page);
    const before = await screenText(page);
    await page.getByRole('button', { name: /Ctrl-P/ }).click();
    await page.waitForFunction(() => window.brindlemoor.attributes()[0][0] === 0x1b);
    assert.notEqual(await screenText(page), before);
    await page.keyboard.press('Escape');
    await waitFor(page, /Front drive/);
    await page.keyboard.press('Alt+1');
    await waitFor(page, /Function Keys/);
    await page.context().close();
});

test('the keyboard alone reaches the buttons: Tab moves on, and Ctrl-R is the browser\'s', async () => {
    const page = await openGame();
    await startGame(page);
    const focused = () => page.evaluate(() => document.activeElement.tagName);
    for (let presses = 0; presses < 4 && (await focused()) !== 'BUTTON'; ++presses) await page.keyboard.press('Tab');
    assert.equal(await focused(), 'BUTTON');
    const handled = await page.evaluate(() => {
        const e = new KeyboardEvent('keydown', { key: 'r', code: 'KeyR', ctrlKey: true, bubbles: true, cancelable: true });
        document.body.dispatchEvent(e);
        return e.defaultPrevented;
    });
    assert.equal(handled, false);
    await page.context().close();
});

const storedSave = (page) => page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('brindlemoor', 1);
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
        const get = open.result.transaction('files').objectStore('files').get('savegame.dat');
        get.onsuccess = () => resolve(get.result ? Array.from(get.result) : null);
        get.onerror = () => reject(get.error);
    };
}));

test('a save is stored before it is reported, survives a reload, and is restored', async () => {
    const context = await browser.newContext({ viewport: { width: 800, height: 700 } });
    let page = await openGame(context);
    await startGame(page);
    await command(page, 'north');
    assert.match(await screenText(page), /^Chook yard/);
    await saveOrRestore(page, 'F5');
    await waitFor(page, /Game saved successfully/);
    const stored = await storedSave(page);
    assert.equal(stored?.length, 25127, 'stored when "Game saved" shows');
    await page.reload();
    await page.evaluate(() => window.brindlemoor.ready);
    await startGame(page);
    await saveOrRestore(page, 'F6');
    await waitFor(page, /Game restored successfully/);
    await waitFor(page, /^Chook yard/);

    // Storage that refuses: the game says so, and the save stays the one stored.
    await page.evaluate(() => {
        IDBObjectStore.prototype.put = () => { throw new DOMException('full', 'QuotaExceededError'); };
    });
    await command(page, 'south');
    await saveOrRestore(page, 'F5');
    await waitFor(page, /The game could not be saved/);
    assert.deepEqual(await storedSave(page), stored);
    await saveOrRestore(page, 'F6');
    await waitFor(page, /^Chook yard/);
    await context.close();
});

test('a save downloaded from one browser and uploaded into another is restored', async () => {
    const page = await openGame();
    await page.getByRole('button', { name: 'Download save' }).click();
    assert.match(await page.locator('#status').textContent(), /no saved game/);
    await startGame(page);
    await command(page, 'north');
    await saveOrRestore(page, 'F5');
    await waitFor(page, /Game saved successfully/);
    const [download] = await Promise.all([page.waitForEvent('download'),
        page.getByRole('button', { name: 'Download save' }).click()]);
    assert.equal(download.suggestedFilename(), 'savegame.dat');
    const saved = readFileSync(await download.path());
    assert.deepEqual(Array.from(saved), await storedSave(page));
    await page.context().close();

    const other = await openGame();
    await startGame(other);
    await other.locator('#upload').setInputFiles({ name: 'short.dat', mimeType: 'application/octet-stream', buffer: Buffer.alloc(100) });
    await other.waitForFunction(() => /not a saved game/.test(document.getElementById('status').textContent));
    assert.equal(await storedSave(other), null);
    await other.locator('#upload').setInputFiles({ name: 'savegame.dat', mimeType: 'application/octet-stream', buffer: saved });
    await other.waitForFunction(() => /F6 restores it/.test(document.getElementById('status').textContent));
    await other.locator('#screen').focus();
    await saveOrRestore(other, 'F6');
    await waitFor(other, /^Chook yard/);
    await other.context().close();
});

test('the sound starts with the first key, and a refused key sounds a tone', async () => {
    const page = await openGame();
    assert.equal((await page.evaluate(() => window.brindlemoor.sound())).state, 'none');
    await startGame(page);
    await page.waitForFunction(() => window.brindlemoor.sound().state === 'running');
    const tones = (await page.evaluate(() => window.brindlemoor.sound())).tones;
    await page.keyboard.press('F8');
    await page.waitForFunction((n) => window.brindlemoor.sound().tones > n, tones);
    await page.context().close();
});

test('the text mode plays a command and announces its answer once', async () => {
    const page = await openGame();
    await startGame(page);
    await page.getByRole('button', { name: /Text mode/ }).click();
    const field = page.getByLabel('Command');
    await field.fill('look');
    await field.press('Enter');
    await page.waitForFunction(() => window.brindlemoor.mode() === 'text');
    const announced = () => page.waitForFunction(() => document.getElementById('answer').textContent, null)
        .then((h) => h.jsonValue());
    let said = await announced();
    assert.match(said, /^You are on the front drive/);
    assert.doesNotMatch(said, /look|Your Command/);

    // A key name typed, and a function key pressed in the field.
    await field.fill('{F1}');
    await field.press('Enter');
    await page.waitForFunction(() => /^Function Keys/.test(document.getElementById('answer').textContent));
    await field.press('F2');
    await page.waitForFunction(() => /^INVENTORY/.test(document.getElementById('answer').textContent));
    said = await announced();
    assert.equal(said.match(/INVENTORY/g).length, 1);
    const history = await page.locator('#history').textContent();
    assert.match(history, /Your Command\? ?look\n/);
    assert.match(history, /Your Command\? \{F1\}\nFunction Keys\n/);
    assert.match(history, /Your Command\? \{F2\}\nINVENTORY\n/);

    // Back on the screen the game goes on where it was.
    await page.getByRole('button', { name: /Text mode/ }).click();
    await page.locator('#screen').focus();
    await command(page, 'north');
    await waitFor(page, /^Chook yard/);
    await page.waitForFunction(() => window.brindlemoor.mode() === 'screen');
    await page.context().close();
});

test('a page opened in the text mode starts the game in it', async () => {
    const context = await browser.newContext();
    await context.addInitScript(() => localStorage.setItem('brindlemoor.reader', 'on'));
    const page = await openGame(context);
    assert.equal(await page.evaluate(() => window.brindlemoor.mode()), 'text');
    assert.match(await page.locator('#history').textContent(), /Press ENTER to start the adventure/);
    await page.getByLabel('Command').press('Enter');
    await page.waitForFunction(() => /^You are on the front drive/.test(document.getElementById('answer').textContent));
    await context.close();
});

test('a glyph cell of the screenshot is the font\'s glyph, pixel for pixel', async () => {
    const page = await openGame();
    const rows = await page.evaluate(() => window.brindlemoor.screenText());
    const row = rows.findIndex((r) => r.includes('B R I N D'));
    const col = rows[row].indexOf('B');
    const shot = await page.locator('#screen').screenshot();
    const pixels = await page.evaluate(async ([png, x, y]) => {
        const image = new Image();
        image.src = `data:image/png;base64,${png}`;
        await image.decode();
        const c = document.createElement('canvas');
        c.width = image.width;
        c.height = image.height;
        const g = c.getContext('2d');
        g.drawImage(image, 0, 0);
        return { width: image.width, data: Array.from(g.getImageData(x, y, 8, 16).data) };
    }, [shot.toString('base64'), col * 8, row * 16]);
    assert.equal(pixels.width, 640, 'the screen at one pixel per font pixel');

    const psf = gunzipSync(readFileSync(join(BUILD, 'font', 'console-data', 'usr', 'share', 'consolefonts', 'default8x16.psf.gz')));
    const red = [0xaa, 0x00, 0x00], grey = [0xaa, 0xaa, 0xaa];
    for (let y = 0; y < 16; ++y) {
        for (let x = 0; x < 8; ++x) {
            const on = (psf[4 + 0x42 * 16 + y] & (0x80 >> x)) !== 0;
            const at = (y * 8 + x) * 4;
            assert.deepEqual(pixels.data.slice(at, at + 3), on ? red : grey, `pixel ${x},${y}`);
        }
    }
    await page.context().close();
});
