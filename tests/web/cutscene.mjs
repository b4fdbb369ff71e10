// A cut-scene on the web page as a player sees it: Debian's Chromium, headless, opens the page,
// plays "Cutscene_1" and takes two screenshots some seconds apart, which must differ (the video
// element's pictures reach the WebGL canvas); the video must be fetched only when the cut-scene
// plays, never with the page; and the cut-scene must end by asking for the menu behind the
// loading overlay. Then chapter 2's briefing: its video plays on the briefing room's wall screen,
// a 3D quad (two screenshots differ, one of them upright on a phone), and a tap skips it into the
// chapter's first level. Any console error fails the run.
//
//   node tests/web/cutscene.mjs SITE_FOLDER ARTEFACT_FOLDER
import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import assert from "node:assert/strict";
import { launchChromium, openGamePage } from "./browser.mjs";
import { startPlainServer } from "./plain-server.mjs";

const [site, artefacts] = process.argv.slice(2);
if (!site || !artefacts) {
  console.error("usage: node cutscene.mjs SITE_FOLDER ARTEFACT_FOLDER");
  process.exit(2);
}
mkdirSync(artefacts, { recursive: true });

function log(text) {
  console.log(`web cut-scene: ${text}`);
}

async function waitForLine(lines, text, seconds) {
  const deadline = Date.now() + seconds * 1000;
  while (Date.now() < deadline) {
    if (lines.some((line) => line.includes(text))) return;
    await new Promise((wait) => setTimeout(wait, 100));
  }
  throw new Error(`no console line with "${text}" within ${seconds} s`);
}

const port = 8700 + Math.floor(Math.random() * 200);
const { server, requests } = await startPlainServer(site, port);
const browser = await launchChromium(["--autoplay-policy=no-user-gesture-required"]);
let failed = false;
try {
  const context = await browser.newContext({ viewport: { width: 844, height: 390 } });
  const { page, lines, problems } = await openGamePage(context, `http://127.0.0.1:${port}/index.html`);
  // The cut-scenes come in a pack after the first frame; the test's hook loads one at once.
  await page.waitForFunction(() => window.sidestep.state().scenesToCome === 0, null, { timeout: 15000 });
  await page.waitForTimeout(500);
  const videoRequests = () => requests.filter((line) => line.includes("/videos/"));
  assert.equal(videoRequests().length, 0, "the page's first download fetches no video");

  await page.evaluate(() => window.sidestep.loadScene("Cutscene_1"));
  await page.waitForFunction(() => window.sidestep.state().level === "Cutscene_1", null, { timeout: 10000 });
  // The first subtitle is shown from about 3.3 s to 6 s, the second from 7.3 s.
  await page.waitForTimeout(4500);
  const first = await page.screenshot({ path: join(artefacts, "cutscene-1.png") });
  await page.waitForTimeout(4000);
  const second = await page.screenshot({ path: join(artefacts, "cutscene-2.png") });
  assert.notDeepEqual(first, second, "the video's pictures move on the canvas");
  assert.ok(videoRequests().some((line) => line.includes("Cutscene_1.webm")), "the video is fetched when it plays");
  log(`screenshots differ; video requests: ${videoRequests().length}`);

  await waitForLine(lines, "Subtitles ended", 45);
  await waitForLine(lines, "MainMenuGameFull", 5);
  log("the subtitles ended and the menu was asked for behind the loading overlay");

  await page.evaluate(() => window.sidestep.loadScene("Briefing_2"));
  await page.waitForFunction(() => window.sidestep.state().level === "Briefing_2", null, { timeout: 15000 });
  // The first subtitle shows from about 3 s on.
  await page.waitForTimeout(4000);
  const room = await page.screenshot({ path: join(artefacts, "briefing-1.png") });
  await page.waitForTimeout(3000);
  const later = await page.screenshot({ path: join(artefacts, "briefing-2.png") });
  assert.notDeepEqual(room, later, "the briefing's video moves on the wall screen");
  assert.ok(videoRequests().some((line) => line.includes("Cutscene_2.webm")), "the briefing's video is fetched when it plays");
  await page.setViewportSize({ width: 390, height: 844 });
  await page.waitForTimeout(800);
  await page.screenshot({ path: join(artefacts, "briefing-portrait.png") });
  await page.mouse.click(195, 422);
  await page.waitForFunction(() => window.sidestep.state().level === "2_0", null, { timeout: 15000 });
  assert.ok(lines.some((line) => line.includes("briefing of chapter 2 skipped")), "the tap skipped the briefing");
  log("the briefing's screen moved between two screenshots and a tap skipped it into 2_0");
  assert.deepEqual(problems, [], problems.join("\n"));
  writeFileSync(join(artefacts, "cutscene.log"), lines.join("\n") + "\n");
} catch (error) {
  failed = true;
  console.error(`web cut-scene: ${error.message}`);
} finally {
  await browser.close();
  server.kill();
}
process.exit(failed ? 1 : 0);
