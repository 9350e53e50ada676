// The page's side of the game: draws the 80 x 25 screen, turns the browser's
// keys into PC key bytes, plays the tones, keeps the save in IndexedDB, and
// shows the text stream for a screen reader. The program (brindlemoor-web.js)
// calls Module.page; window.brindlemoor is what tests read.
'use strict';

(() => {
    const COLUMNS = 80, ROWS = 25, CELL_W = 8, CELL_H = 16;
    const COLOURS = ['#000000', '#0000aa', '#00aa00', '#00aaaa', '#aa0000', '#aa00aa', '#aa5500', '#aaaaaa',
        '#555555', '#5555ff', '#55ff55', '#55ffff', '#ff5555', '#ff55ff', '#ffff55', '#ffffff'];
    const BLINK_MS = 267; // the text-mode blink, about 1.9 times a second
    const SAVE_NAME = 'savegame.dat';
    const SAVE_SIZE = 25127; // one world record
    const SCAN = {
        F1: 59, F2: 60, F3: 61, F4: 62, F5: 63, F6: 64, F7: 65, F8: 66, F9: 67, F10: 68,
        HOME: 71, UP: 72, PGUP: 73, LEFT: 75, RIGHT: 77, END: 79, DOWN: 80, PGDN: 81, INS: 82, DEL: 83,
        CTRL_END: 117, CTRL_HOME: 119, ALT_I: 23,
    };
    const BUTTON_KEYS = {
        ESC: [27], 'CTRL-P': [16], 'CTRL-T': [20], 'ALT-I': [0, SCAN.ALT_I], BACKSPACE: [8], ENTER: [13],
        LEFT: [0, SCAN.LEFT], RIGHT: [0, SCAN.RIGHT], HOME: [0, SCAN.HOME], END: [0, SCAN.END],
        INS: [0, SCAN.INS], DEL: [0, SCAN.DEL],
    };
    for (let n = 1; n <= 10; ++n) BUTTON_KEYS['F' + n] = [0, SCAN['F' + n]];
    const BROWSER_KEYS = {
        Enter: [13], Backspace: [8], Escape: [27],
        ArrowLeft: [0, SCAN.LEFT], ArrowRight: [0, SCAN.RIGHT], ArrowUp: [0, SCAN.UP], ArrowDown: [0, SCAN.DOWN],
        Home: [0, SCAN.HOME], End: [0, SCAN.END], PageUp: [0, SCAN.PGUP], PageDown: [0, SCAN.PGDN],
        Insert: [0, SCAN.INS], Delete: [0, SCAN.DEL],
    };
    for (let n = 1; n <= 10; ++n) BROWSER_KEYS['F' + n] = [0, SCAN['F' + n]];

    const $ = (id) => document.getElementById(id);
    const canvas = $('screen'), ctx = canvas.getContext('2d', { alpha: false });
    const history = $('history'), answer = $('answer'), command = $('command'), statusLine = $('status');

    // ---- the screen ----

    const cells = new Uint16Array(COLUMNS * ROWS).fill(0x0720);
    const drawn = new Int32Array(COLUMNS * ROWS).fill(-1); // what each cell shows now, with the blink phase
    const cursor = { row: 1, col: 1 };
    let blinkOn = true;
    let tinted = null; // the glyph sheet in each of the 16 colours
    let unicodeOf = null; // code page 437 -> Unicode, from the game's table

    const sheet = new Image();
    const sheetLoaded = new Promise((resolve, reject) => {
        sheet.onload = resolve;
        sheet.onerror = () => reject(new Error('glyphs.png did not load'));
    });
    sheet.src = 'glyphs.png';
    sheetLoaded.then(() => {
        tinted = COLOURS.map((colour) => {
            const c = document.createElement('canvas');
            c.width = sheet.width;
            c.height = sheet.height;
            const g = c.getContext('2d');
            g.fillStyle = colour;
            g.fillRect(0, 0, c.width, c.height);
            g.globalCompositeOperation = 'destination-in';
            g.drawImage(sheet, 0, 0);
            return c;
        });
        drawn.fill(-1);
        draw();
    });

    function drawCell(i, showCursor) {
        const cell = cells[i], ch = cell & 0xff, attr = cell >> 8;
        const blinks = (attr & 0x80) !== 0;
        const x = (i % COLUMNS) * CELL_W, y = Math.floor(i / COLUMNS) * CELL_H;
        const fg = attr & 15;
        ctx.fillStyle = COLOURS[(attr >> 4) & 7];
        ctx.fillRect(x, y, CELL_W, CELL_H);
        if (!blinks || blinkOn) {
            ctx.drawImage(tinted[fg], (ch & 15) * CELL_W, (ch >> 4) * CELL_H, CELL_W, CELL_H, x, y, CELL_W, CELL_H);
        }
        if (showCursor) {
            ctx.fillStyle = COLOURS[fg];
            ctx.fillRect(x, y + CELL_H - 3, CELL_W, 2);
        }
        drawn[i] = cell | (blinks && !blinkOn ? 0x10000 : 0) | (showCursor ? 0x20000 : 0);
    }

    // Only what changed is drawn again.
    function draw() {
        if (!tinted) return;
        const at = (cursor.row - 1) * COLUMNS + (cursor.col - 1);
        for (let i = 0; i < cells.length; ++i) {
            const blinks = (cells[i] & 0x8000) !== 0;
            const showCursor = i === at && blinkOn;
            const want = cells[i] | (blinks && !blinkOn ? 0x10000 : 0) | (showCursor ? 0x20000 : 0);
            if (drawn[i] !== want) drawCell(i, showCursor);
        }
    }

    setInterval(() => {
        blinkOn = !blinkOn;
        draw();
    }, BLINK_MS);

    // The screen in whole device pixels per font pixel, as large as the window allows.
    // A window narrower than the screen's own pixels gets it smaller, and blurred.
    function fitScreen() {
        const ratio = window.devicePixelRatio || 1;
        const width = document.documentElement.clientWidth - 16, height = window.innerHeight - 160;
        const room = Math.min((width * ratio) / 640, (Math.max(height, 200) * ratio) / 400);
        const scale = room >= 1 ? Math.floor(room) : room;
        canvas.style.width = `${(640 * scale) / ratio}px`;
        canvas.style.height = `${(400 * scale) / ratio}px`;
    }
    window.addEventListener('resize', fitScreen);
    fitScreen();

    // ---- input ----

    const queue = []; // key bytes, and lines ({line}) from the text field
    let waiting = null; // the game's wait for input
    let keyStamp = 0, keyToDraw = null;

    function push(item) {
        startSound();
        if (!keyStamp) {
            keyStamp = performance.now();
            keyToDraw = null;
        }
        queue.push(item);
        if (waiting) {
            const resume = waiting;
            waiting = null;
            resume();
        }
    }
    function pushKeys(bytes) {
        for (const b of bytes) push(b);
    }
    function toCp437(char) {
        const u = char.codePointAt(0);
        if (u >= 0x20 && u < 0x7f) return u;
        if (!unicodeOf) return -1;
        for (let c = 128; c < 256; ++c) if (unicodeOf[c] === u) return c;
        return -1;
    }

    // The PC's bytes for a browser key, or null for one the game does not take.
    function keyBytes(e) {
        if (e.altKey && !e.ctrlKey) {
            const digit = /^Digit([0-9])$/.exec(e.code);
            if (digit) return [0, SCAN['F' + (digit[1] === '0' ? 10 : digit[1])]];
            if (e.code === 'KeyI') return [0, SCAN.ALT_I];
            return null;
        }
        if (e.ctrlKey && !e.altKey) {
            if (e.key === 'Home') return [0, SCAN.CTRL_HOME];
            if (e.key === 'End') return [0, SCAN.CTRL_END];
            // Only the game's own two; the browser keeps the others (reload, find, copy).
            return { KeyP: [16], KeyT: [20] }[e.code] ?? null;
        }
        if (BROWSER_KEYS[e.key]) return BROWSER_KEYS[e.key];
        if ([...e.key].length === 1 && !e.metaKey) {
            const c = toCp437(e.key);
            return c >= 0 ? [c] : null;
        }
        return null;
    }

    document.addEventListener('keydown', (e) => {
        const target = e.target;
        if (target === command) {
            // The function keys press their keys from the text field too.
            const fn = /^F([0-9]|10)$/.test(e.key) || (e.altKey && /^Digit[0-9]$/.test(e.code));
            if (fn) {
                e.preventDefault();
                pushKeys(keyBytes(e));
            }
            return;
        }
        if (target.closest && target.closest('input, select')) return;
        // A focused button or link keeps the keys that press it.
        if (target.closest && target.closest('button, a, label') && [' ', 'Enter'].includes(e.key)) return;
        if (readerWanted) return;
        const bytes = keyBytes(e);
        if (!bytes) return;
        e.preventDefault();
        pushKeys(bytes);
    });

    // A phone's own keyboard types into a hidden field under the screen.
    const typing = $('typing');
    canvas.addEventListener('click', () => {
        startSound();
        typing.focus({ preventScroll: true });
    });
    typing.addEventListener('input', () => {
        for (const ch of typing.value) {
            const c = ch === '\n' ? 13 : toCp437(ch);
            if (c >= 0) push(c);
        }
        typing.value = '';
    });

    function focusGame() {
        if (readerWanted) command.focus();
        else canvas.focus({ preventScroll: true });
    }
    for (const button of document.querySelectorAll('#keys button')) {
        button.addEventListener('click', () => {
            pushKeys(BUTTON_KEYS[button.dataset.key]);
            focusGame();
        });
    }
    // After a click (not a key) on a control the keys go to the game again.
    for (const button of document.querySelectorAll('#controls button')) {
        button.addEventListener('click', (e) => {
            if (e.detail > 0) focusGame();
        });
    }

    // ---- the text stream (screen-reader mode) ----

    let readerWanted = localStorage.getItem('brindlemoor.reader') === 'on';
    let gamePlain = false;
    let unannounced = ''; // the text since the game last waited for input

    function showMode() {
        $('screen-view').hidden = readerWanted;
        $('text-view').hidden = !readerWanted;
        $('reader').setAttribute('aria-pressed', String(readerWanted));
    }
    $('reader').addEventListener('click', () => {
        readerWanted = !readerWanted;
        localStorage.setItem('brindlemoor.reader', readerWanted ? 'on' : 'off');
        showMode();
        focusGame();
    });
    showMode();

    function addHistory(text) {
        history.append(text);
        history.scrollTop = history.scrollHeight;
    }

    // Each answer is announced once, when the game waits again: its whole
    // lines, not the prompt it ends on nor the command typed.
    function announce() {
        const end = unannounced.lastIndexOf('\n');
        const said = unannounced.slice(0, end + 1).trim();
        unannounced = '';
        if (!said || !readerWanted) return;
        answer.textContent = '';
        setTimeout(() => { answer.textContent = said; }, 50);
    }

    $('command-form').addEventListener('submit', (e) => {
        e.preventDefault();
        const line = command.value;
        command.value = '';
        addHistory(line + '\n');
        push({ line });
    });

    // ---- sound ----

    let audio = null, muted = localStorage.getItem('brindlemoor.muted') === 'on', tonesPlayed = 0;

    // Browsers let a page make sound only after a key or a click.
    function startSound() {
        if (!audio) {
            const AudioContext = window.AudioContext || window.webkitAudioContext;
            if (!AudioContext) return;
            const context = new AudioContext();
            const oscillator = context.createOscillator();
            oscillator.type = 'square';
            const gate = context.createGain();
            gate.gain.value = 0;
            const volume = context.createGain();
            volume.gain.value = muted ? 0 : 0.1;
            oscillator.connect(gate).connect(volume).connect(context.destination);
            oscillator.start();
            audio = { context, oscillator, gate, volume };
        }
        if (audio.context.state === 'suspended') audio.context.resume();
    }
    function showMute() {
        $('mute').setAttribute('aria-pressed', String(muted));
        $('mute').textContent = muted ? 'Sound on' : 'Sound off';
    }
    $('mute').addEventListener('click', () => {
        muted = !muted;
        localStorage.setItem('brindlemoor.muted', muted ? 'on' : 'off');
        startSound();
        if (audio) audio.volume.gain.setValueAtTime(muted ? 0 : 0.1, audio.context.currentTime);
        showMute();
    });
    showMute();

    // ---- the save in the browser's storage ----

    function openStore() {
        return new Promise((resolve, reject) => {
            const request = indexedDB.open('brindlemoor', 1);
            request.onupgradeneeded = () => request.result.createObjectStore('files');
            request.onsuccess = () => resolve(request.result);
            request.onerror = () => reject(request.error);
        });
    }
    async function withStore(mode, work) {
        const db = await openStore();
        try {
            return await new Promise((resolve, reject) => {
                const tx = db.transaction('files', mode, { durability: 'strict' });
                let result;
                const request = work(tx.objectStore('files'));
                request.onsuccess = () => { result = request.result; };
                tx.oncomplete = () => resolve(result);
                tx.onerror = tx.onabort = () => reject(tx.error || new Error('storage refused'));
            });
        } finally {
            db.close();
        }
    }
    const storedFile = (name) => withStore('readonly', (s) => s.get(name));
    const storeBytes = (name, bytes) => withStore('readwrite', (s) => s.put(bytes, name));
    const baseName = (path) => path.slice(path.lastIndexOf('/') + 1);
    const savePath = '/game/' + SAVE_NAME;

    function fileBytes(path) {
        try {
            return Module.FS.readFile(path);
        } catch (e) {
            return null;
        }
    }

    $('download').addEventListener('click', () => {
        const bytes = Module.FS && fileBytes(savePath);
        if (!bytes) {
            statusLine.textContent = 'There is no saved game yet (F5 saves).';
            return;
        }
        const link = document.createElement('a');
        link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
        link.download = SAVE_NAME;
        document.body.append(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(link.href), 1000);
        statusLine.textContent = 'The saved game was downloaded.';
    });

    $('upload').addEventListener('change', async (e) => {
        const file = e.target.files[0];
        e.target.value = '';
        if (!file || !Module.FS) return;
        const bytes = new Uint8Array(await file.arrayBuffer());
        if (bytes.length < SAVE_SIZE) {
            statusLine.textContent = `${file.name} is not a saved game: the save was kept as it was.`;
            return;
        }
        try {
            await storeBytes(SAVE_NAME, bytes);
            Module.FS.writeFile(savePath, bytes);
            statusLine.textContent = `${file.name} is the saved game now: F6 restores it.`;
        } catch (error) {
            statusLine.textContent = `The browser did not store ${file.name}: the save was kept as it was.`;
        }
    });

    // ---- what the program calls ----

    let resolveReady;
    const ready = new Promise((resolve) => { resolveReady = resolve; });

    const page = {
        takenLine: '',
        present(view, row, col) {
            cells.set(view);
            cursor.row = row;
            cursor.col = col;
            draw();
            if (keyStamp && !queue.length) {
                keyToDraw = performance.now() - keyStamp;
                keyStamp = 0;
            }
        },
        text(text) {
            addHistory(text);
            unannounced += text;
        },
        echo: addHistory, // what was typed on the screen, as the text field's lines are
        hasInput: () => queue.length > 0,
        async nextInput() {
            announce();
            if (!queue.length) {
                if (!performance.getEntriesByName('title').length) performance.mark('title');
                resolveReady();
                await new Promise((resume) => { waiting = resume; });
            }
            const item = queue.shift();
            if (typeof item === 'number') return item;
            page.takenLine = item.line;
            return -1;
        },
        readerWanted: () => readerWanted,
        gameMode(plain) { gamePlain = plain; },
        toneOn(hz) {
            ++tonesPlayed;
            if (!audio) return;
            const t = audio.context.currentTime;
            audio.oscillator.frequency.setValueAtTime(hz, t);
            audio.gate.gain.setValueAtTime(1, t);
        },
        toneOff() {
            if (audio) audio.gate.gain.setValueAtTime(0, audio.context.currentTime);
        },
        // After the rename: the save counts as made only once the browser has
        // stored it. When it cannot, the file goes back to what is stored.
        async storeFile(path) {
            const name = baseName(path);
            try {
                await storeBytes(name, Module.FS.readFile(path));
                // Asked once there is something to keep: not to be cleared when space runs short.
                if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
                return 1;
            } catch (error) {
                try {
                    const old = await storedFile(name);
                    if (old) Module.FS.writeFile(path, old);
                    else Module.FS.unlink(path);
                } catch (ignored) { /* the game reports the failed save */ }
                return 0;
            }
        },
        async loadStoredFile(path) {
            try {
                const bytes = await storedFile(baseName(path));
                if (bytes) Module.FS.writeFile(path, bytes);
            } catch (error) {
                statusLine.textContent = 'The browser keeps no storage for this page: saves last until it is closed.';
            }
        },
        runEnded(status, message) {
            addHistory(`\n${message || 'The game has ended.'}\n`);
            statusLine.textContent = (message ? message + ' ' : 'The game has ended. ') + 'Reload the page to play again.';
            answer.textContent = statusLine.textContent;
        },
    };

    window.Module = {
        page,
        onRuntimeInitialized() {
            unicodeOf = Array.from({ length: 256 }, (_, c) => Module._bmUnicodeOf(c));
        },
        onAbort(what) {
            statusLine.textContent = `The game stopped: ${what}. Reload the page to play again.`;
        },
    };

    window.brindlemoor = {
        ready: Promise.all([ready, sheetLoaded]).then(() => true),
        screenText: () => Array.from({ length: ROWS }, (_, r) =>
            Array.from(cells.subarray(r * COLUMNS, (r + 1) * COLUMNS),
                (cell) => String.fromCodePoint(unicodeOf ? unicodeOf[cell & 0xff] : cell & 0xff)).join('')),
        cursor: () => ({ row: cursor.row, col: cursor.col }),
        attributes: () => Array.from({ length: ROWS }, (_, r) =>
            Array.from(cells.subarray(r * COLUMNS, (r + 1) * COLUMNS), (cell) => cell >> 8)),
        // For the tests and the benchmark.
        mode: () => (gamePlain ? 'text' : 'screen'),
        sound: () => ({ state: audio ? audio.context.state : 'none', tones: tonesPlayed, muted }),
        keyToDraw: () => keyToDraw,
    };
})();
