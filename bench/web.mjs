// The web build in headless chromium: the bytes a first visit transfers
// (gzipped, as a static host serves them), the time from navigation to the
// title on the screen, and from a key to its echo drawn. Run after
// `bash scripts/build-web` (and `npm ci` in tests/web):
//
//   node bench/web.mjs [RUNS]
import { launch, serveSite } from '../tests/web/support.mjs';

const runs = Number(process.argv[2] ?? 15);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const server = await serveSite();
const browser = await launch();
const bytes = [], title = [], echo = [];
for (let run = 0; run < runs; ++run) {
    const context = await browser.newContext({ viewport: { width: 1400, height: 1000 } });
    const page = await context.newPage();
    await page.goto(server.url);
    await page.evaluate(() => window.brindlemoor.ready);
    const loaded = await page.evaluate(() => {
        const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
        return {
            bytes: entries.reduce((sum, e) => sum + e.encodedBodySize, 0),
            title: performance.getEntriesByName('title')[0].startTime,
        };
    });
    bytes.push(loaded.bytes);
    title.push(loaded.title);
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => / Your Command\? *$/.test(
        window.brindlemoor.screenText()[window.brindlemoor.cursor().row - 1]));
    for (const key of 'look') {
        await page.keyboard.press(key);
        await page.waitForFunction(() => window.brindlemoor.keyToDraw() !== null);
        echo.push(await page.evaluate(() => window.brindlemoor.keyToDraw()));
    }
    await context.close();
}
await browser.close();
await server.close();
console.log(`runs: ${runs}`);
console.log(`transferred (gzipped): ${(median(bytes) / 1024).toFixed(1)} KiB`);
console.log(`navigation to title: median ${median(title).toFixed(0)} ms, fastest ${Math.min(...title).toFixed(0)} ms`);
console.log(`key to drawn echo: median ${median(echo).toFixed(2)} ms, slowest ${Math.max(...echo).toFixed(2)} ms`);
