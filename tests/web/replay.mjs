// A play on the web page replayed without a screen: Debian's Chromium, headless, opens the page in
// a phone's touch viewport, taps its way to the first level (Play, the first chapter, its first
// level, a tap past the chapter's briefing), closes the level's how-to-play panel, taps the
// direction pad's buttons to walk the agent three nodes, and presses F9, which
// saves the play since the level loaded in the browser's storage ("replay.json") and logs the hash
// of the level's state. The file is taken out of the storage, kept in the artefact folder as
// web-replay.json, and replayed by the headless runner, which must end on the same hash. Any
// console error fails the run.
//
//   node tests/web/replay.mjs SITE_FOLDER ARTEFACT_FOLDER RUNNER
import { mkdirSync, writeFileSync } from "node:fs";
import { execFileSync } from "node:child_process";
import { join } from "node:path";
import assert from "node:assert/strict";
import { launchChromium, openGamePage } from "./browser.mjs";
import { startPlainServer } from "./plain-server.mjs";

const [site, artefacts, runner] = process.argv.slice(2);
if (!site || !artefacts || !runner) {
  console.error("usage: node replay.mjs SITE_FOLDER ARTEFACT_FOLDER RUNNER");
  process.exit(2);
}
mkdirSync(artefacts, { recursive: true });

const kPhone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };

function log(text) {
  console.log(`web replay: ${text}`);
}

const state = (page) => page.evaluate(() => window.sidestep.state());

// A finger's tap on the button named, once it stands still over two frames.
async function tap(page, cdp, name) {
  const deadline = Date.now() + 15000;
  let last = null;
  while (Date.now() < deadline) {
    const now = await state(page);
    const place = now.buttons[name] ?? null;
    if (place && last && place.x === last.x && place.y === last.y && now.frames >= last.frames + 2) {
      await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: place.x, y: place.y, id: 3 }] });
      await page.waitForTimeout(120);
      await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
      return;
    }
    if (!place || !last || place.x !== last.x || place.y !== last.y) last = place && { ...place, frames: now.frames };
    await page.waitForTimeout(100);
  }
  throw new Error(`no ${name} on screen`);
}

async function waitFor(page, what, test, seconds) {
  const deadline = Date.now() + seconds * 1000;
  while (Date.now() < deadline) {
    const now = await state(page);
    if (test(now)) return now;
    await page.waitForTimeout(100);
  }
  throw new Error(`${what} within ${seconds} s`);
}

const ready = (now) => now.agent && !now.agent.moving && !now.agent.turnDone;

const port = 8900 + Math.floor(Math.random() * 90);
const { server } = await startPlainServer(site, port);
const browser = await launchChromium();
let failed = false;
try {
  const context = await browser.newContext(kPhone);
  const { page, lines, problems } = await openGamePage(context, `http://127.0.0.1:${port}/index.html`);
  const cdp = await context.newCDPSession(page);
  // The page is a player's build: it records plays once the developer options are on, which the
  // settings' tick box stores as this does.
  await page.evaluate(() => window.sidestep.setOption("DeveloperOptions", 1));

  for (const [button, next] of [["Play", "Chapter 1"], ["Chapter 1", "Level 1_0"]]) {
    await tap(page, cdp, button);
    await waitFor(page, `${button} led to no ${next}`, (now) => next in now.buttons, 30);
  }
  await tap(page, cdp, "Level 1_0");
  // A fresh store briefs chapter 1 first: a tap anywhere skips the briefing into the level, whose
  // activation starts the recording afresh.
  const centre = { x: kPhone.viewport.width / 2, y: kPhone.viewport.height / 2, id: 4 };
  await waitFor(page, "the first level never opened", (now) => now.level === "1_0" || now.level === "Briefing_1", 40);
  const deadline = Date.now() + 30000;
  while ((await state(page)).level === "Briefing_1" && Date.now() < deadline) {
    if (!lines.some((line) => line.includes("briefing of chapter 1 skipped"))) {
      await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [centre] });
      await page.waitForTimeout(120);
      await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    }
    await page.waitForTimeout(200);
  }
  await waitFor(page, "the first level never opened", (now) => now.level === "1_0", 40);
  let now = await waitFor(page, "the agent's turn never came", (seen) => lines.includes("PLAY LEVEL") && ready(seen), 20);
  // The first level opens with its how-to-play panel over the board and the pad; Got it closes it.
  await tap(page, cdp, "GotItButton");
  now = await waitFor(page, "the how-to-play panel stayed", (seen) => !("GotItButton" in seen.buttons), 20);
  // The first level's shortest win starts three nodes to the right.
  for (let move = 0; move < 3; move++) {
    const from = now.agent;
    await tap(page, cdp, "PadRight");
    now = await waitFor(page, `the agent stayed on ${from.node}`,
                        (seen) => ready(seen) && (seen.agent.x !== from.x || seen.agent.z !== from.z), 20);
  }
  await page.keyboard.press("F9");
  await waitFor(page, "no play was saved", () => lines.some((line) => line.startsWith("recorder: saved")), 10);
  const saved = lines.find((line) => line.startsWith("recorder: saved"));
  const hash = /state hash ([0-9a-f]{16})/.exec(saved)?.[1];
  assert.ok(hash, `the save names no state hash: ${saved}`);
  // The browser's storage keeps a file's line feeds and percent signs escaped.
  const stored = await page.evaluate(() => window.localStorage.getItem("replay.json"));
  assert.ok(stored, "the storage holds no replay.json");
  const text = stored.replace(/%(25|0A)/g, (_, code) => (code === "25" ? "%" : "\n"));
  const play = JSON.parse(text);
  assert.equal(play.stateHash, hash, "the file's hash is the one logged");
  assert.equal(play.scene, "1_0");
  assert.ok(play.inputs.some((input) => "touch" in input), "the taps are recorded as touches");
  const file = join(artefacts, "web-replay.json");
  writeFileSync(file, text);
  await page.screenshot({ path: join(artefacts, "web-replay.png") });
  log(`saved ${play.inputs.length} inputs over ${play.steps.reduce((sum, [, count]) => sum + count, 0)} frames, ` +
      `state hash ${hash}`);

  const replayed = execFileSync(runner, ["script", file], { encoding: "utf8", maxBuffer: 64 << 20 });
  const line = replayed.split("\n").find((each) => each.includes("state hash"));
  assert.ok(line?.includes(`state hash ${hash}, the recording's`), `the headless replay ended elsewhere: ${line}`);
  log(`replayed headless to the same state hash`);
  assert.deepEqual(problems, [], problems.join("\n"));
} catch (error) {
  failed = true;
  console.error(`web replay: ${error.message}`);
} finally {
  await browser.close();
  server.kill();
}
process.exit(failed ? 1 : 0);
