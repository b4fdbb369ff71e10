// The web build as a person on a phone plays it: Debian's Chromium, headless, with SwiftShader's
// WebGL2, opens the page in a phone's touch viewport on the main menu, taps its way to the first
// level (Play, the first chapter, its first level), taps Got it on its how-to-play panel, swipes
// the agent across the board in portrait and in landscape, presses an arrow key, drags with the
// mouse, loses and regains the WebGL context, reloads to find a stored option, reloads again with
// the server gone, plays with a storage that throws, taps the HUD's pause button and the pause
// window's Continue, wins the first level with the arrow keys and taps Next on the complete panel
// to go on to the second, is caught there and taps Restart to play it again, leaves by the pause
// window's Menu for the chapter page it came from, and finds the message where WebGL2 is missing.
// The agent's board node comes from the game's state; screenshots (kept in the artefact folder)
// must show its blue moving the same way. Any console error fails the run. It also reports the first
// frame's time, plain and under a phone's profile (4x slower CPU, a slow network; the median of
// three runs).
//
//   node tests/web/play.mjs SITE_FOLDER ARTEFACT_FOLDER
import { mkdirSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { createServer } from "node:http";
import { extname, join } from "node:path";
import { gzipSync } from "node:zlib";
import assert from "node:assert/strict";
import { launchChromium } from "./browser.mjs";
import { startPlainServer } from "./plain-server.mjs";

const [site, artefacts] = process.argv.slice(2);
if (!site || !artefacts) {
  console.error("usage: node play.mjs SITE_FOLDER ARTEFACT_FOLDER");
  process.exit(2);
}
mkdirSync(artefacts, { recursive: true });

const kPhone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
const kLandscape = { width: 844, height: 390 };
const kStorageFailure = "Preferences: the browser's storage cannot be used; this session's preferences are kept in memory only";
// A phone on a slow mobile network: 150 ms round trips, 1.6 Mbit/s down, 750 kbit/s up.
const kSlowNetwork = { offline: false, latency: 150, downloadThroughput: 200 * 1024, uploadThroughput: 94 * 1024 };

const problems = [];  // console errors and page errors of every page, with the step they came in
let step = "start";

function log(text) {
  console.log(`web: ${text}`);
}

// A server that sends gzip, as a real host would, for the first-frame figures.
function startGzipServer() {
  const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".data": "application/octet-stream" };
  const server = createServer((request, response) => {
    const name = new URL(request.url, "http://x").pathname.replace(/^\/$/, "/index.html");
    let body;
    try {
      body = readFileSync(join(site, name));
    } catch {
      response.writeHead(404).end();
      return;
    }
    const gzip = /gzip/.test(request.headers["accept-encoding"] || "");
    const sent = gzip ? gzipSync(body, { level: 9 }) : body;
    response.writeHead(200, { "Content-Type": types[extname(name)] || "application/octet-stream",
                              "Content-Length": sent.length, ...(gzip ? { "Content-Encoding": "gzip" } : {}) });
    response.end(sent);
  });
  return new Promise((done) => server.listen(0, "127.0.0.1", () => done(server)));
}

function watch(page, warnings) {
  page.on("console", (message) => {
    if (message.type() === "error") problems.push(`${step}: console error: ${message.text()}`);
    if (message.type() === "warning" && warnings) warnings.push(message.text());
  });
  page.on("pageerror", (error) => problems.push(`${step}: page error: ${error.message}`));
}

async function newPhone(browser, options = {}) {
  const context = await browser.newContext({ ...kPhone, ...options });
  const page = await context.newPage();
  const warnings = [];
  const lines = [];
  watch(page, warnings);
  page.on("console", (message) => lines.push(message.text()));
  return { context, page, warnings, lines };
}

async function state(page) {
  return page.evaluate(() => window.sidestep.state());
}

const kMenu = "MainMenuGameFull";

// Loads (or reloads) the page, which opens on the main menu, taps through it to the first level
// as a finger would, and waits until the agent may move: the level is in play and its turn is on.
async function openGame(phone, url, menuShot = "") {
  phone.lines.length = 0;
  if (url) await phone.page.goto(url);
  else await phone.page.reload();
  await phone.page.waitForFunction(() => window.sidestepFirstFrameMs > 0, null, { timeout: 30000 });
  assert.equal((await state(phone.page)).level, kMenu, `${step}: the page did not open on the menu`);
  if (menuShot) {
    // In the menu the page's full-screen button waits at the foot of the page, clear of the lists.
    await phone.page.waitForFunction(() => document.getElementById("fullscreen").classList.contains("menu"));
    const top = await phone.page.evaluate(() => document.getElementById("fullscreen").getBoundingClientRect().top);
    assert.ok(top > phone.page.viewportSize().height / 2, `${step}: the full-screen button is over the menu (top ${top})`);
    await shoot(phone, menuShot);
  }
  // The swipes need the gesture scheme; a fresh store plays with the direction pad. The options
  // window switches it, as a player does.
  if ((await state(phone.page)).CONTROLS !== "GESTURES") {
    await tapUntil(phone, "Options", "Controls");
    await tapButton(phone, "Controls");
    await phone.page.waitForFunction(() => window.sidestep.state().CONTROLS === "GESTURES", null, { timeout: 5000 });
    if (menuShot) await shoot(phone, `${menuShot}-options`);
    await tapUntil(phone, "Back", "Play");
  }
  await tapUntil(phone, "Play", "Chapter 1");
  await tapUntil(phone, "Chapter 1", "Level 1_0");
  if (menuShot) await shoot(phone, `${menuShot}-chapter`);
  // A fresh store briefs chapter 1 first; a tap skips the briefing into the level.
  await tapUntil(phone, "Level 1_0", (now) => now.level === "1_0" || now.level === "Briefing_1");
  if ((await state(phone.page)).level === "Briefing_1") await skipBriefing(phone);
  await waitUntilAgentReady(phone);
  // The first level opens with its how-to-play panel over the board; a tap on Got it closes it.
  // By then the level's opening fade is nearly done; half a second more and the board is clear.
  if (menuShot) await shoot(phone, `${menuShot}-tutorial`);
  await tapUntil(phone, "GotItButton", (now) => !("GotItButton" in now.buttons));
  await phone.page.waitForTimeout(500);
  if (menuShot) await shoot(phone, `${menuShot}-tutorial-closed`);
}

// A finger's tap anywhere on the briefing, once its scene is in, leads on to the level.
async function skipBriefing(phone) {
  await phone.page.waitForFunction(() => window.sidestep.state().frames > 0, null, { timeout: 5000 });
  const size = phone.page.viewportSize();
  const cdp = await phone.context.newCDPSession(phone.page);
  const deadline = Date.now() + 30000;
  while (Date.now() < deadline && (await state(phone.page)).level === "Briefing_1") {
    if (!phone.lines.some((line) => line.includes("briefing of chapter 1 skipped"))) {
      await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: size.width / 2, y: size.height / 2, id: 3 }] });
      await phone.page.waitForTimeout(120);
      await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    }
    await phone.page.waitForTimeout(200);
  }
  await cdp.detach();
  assert.equal((await state(phone.page)).level, "1_0", `${step}: the tap did not skip the briefing`);
  log(`${step}: a tap skipped chapter 1's briefing into 1_0`);
}

async function waitUntilAgentReady(phone) {
  const deadline = Date.now() + 15000;
  while (Date.now() < deadline) {
    const now = await state(phone.page);
    if (phone.lines.includes("PLAY LEVEL") && now.agent && !now.agent.moving && !now.agent.turnDone) return now;
    await phone.page.waitForTimeout(100);
  }
  throw new Error(`${step}: the agent's turn never came`);
}

// A finger drag through the DevTools protocol's touch input: down, eight moves, up, in 0.2 s, as a
// thumb does it. The events are sent on that schedule without waiting for each to be handled: the
// page answers only between frames, and SwiftShader's frames are slow enough that waiting would
// stretch the drag past the gesture's time limit.
async function swipe(phone, dx, dy) {
  const cdp = await phone.context.newCDPSession(phone.page);
  const size = phone.page.viewportSize();
  const x = size.width / 2;
  const y = size.height / 2;
  const point = (t) => [{ x: x + dx * t, y: y + dy * t, id: 1 }];
  const sent = [cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: point(0) })];
  for (let i = 1; i <= 8; i++) {
    await new Promise((wait) => setTimeout(wait, 25));
    sent.push(cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: point(i / 8) }));
  }
  sent.push(cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] }));
  await Promise.all(sent);
  await cdp.detach();
}

// Waits for the agent to stand on another node and to be ready again; gives its new node.
async function waitForStep(phone, from) {
  const deadline = Date.now() + 8000;
  while (Date.now() < deadline) {
    const now = await state(phone.page);
    if (now.agent && (now.agent.x !== from.x || now.agent.z !== from.z)) {
      await waitUntilAgentReady(phone);
      return (await state(phone.page)).agent;
    }
    await phone.page.waitForTimeout(100);
  }
  assert.fail(`${step}: the agent stayed on ${from.node}`);
}

// The first level's shortest win (data/levels/1_0.win.json), one arrow key per move.
const kFirstLevelWin = ["ArrowRight", "ArrowRight", "ArrowRight", "ArrowUp", "ArrowUp", "ArrowUp",
                        "ArrowLeft", "ArrowLeft", "ArrowLeft"];

// Presses the arrow key and waits until the agent stands on another node; the agent's next turn is
// waited for only when asked, since a winning move ends the level instead.
async function pressAndStep(phone, key, waitForTurn) {
  const before = await state(phone.page);
  await phone.page.keyboard.press(key);
  if (waitForTurn) return waitForStep(phone, before.agent);
  const deadline = Date.now() + 8000;
  while (Date.now() < deadline) {
    const now = await state(phone.page);
    if (now.agent && (now.agent.x !== before.agent.x || now.agent.z !== before.agent.z)) return now.agent;
    await phone.page.waitForTimeout(100);
  }
  assert.fail(`${step}: the agent stayed on ${before.agent.node}`);
}

// Taps a menu button and waits for what it leads to: another button on screen, or a level. A
// level comes behind the loading screen, which says so ("Sidestep: loading ...") and takes its
// time on a slow page. A tap that led nowhere is tried again, with a line saying so.
async function tapUntil(phone, name, next) {
  const arrived = typeof next === "function" ? next : (now) => next in now.buttons;
  for (let attempt = 0; attempt < 3; attempt++) {
    if (attempt > 0) log(`${step}: the tap on ${name} led nowhere; tapping again`);
    const linesBefore = phone.lines.length;
    await tapButton(phone, name);
    let deadline = Date.now() + 6000;
    let loading = false;
    while (Date.now() < deadline) {
      if (arrived(await state(phone.page))) return;
      if (!loading && phone.lines.slice(linesBefore).some((line) => line.startsWith("Sidestep: loading"))) {
        loading = true;
        deadline = Date.now() + 30000;
      }
      await phone.page.waitForTimeout(100);
    }
  }
  assert.fail(`${step}: ${name} never led on`);
}

// A finger's tap on the HUD button named, where the game's state says it stands; it must be there.
async function tapButton(phone, name) {
  const deadline = Date.now() + 15000;
  let at = null;
  // A window just shown is placed by the next frame's layout, and a slow page draws few frames:
  // the button must stand in the same place over two frames at least.
  let last = null;
  while (Date.now() < deadline && !at) {
    const now = await state(phone.page);
    const place = now.buttons[name] ?? null;
    if (!place) last = null;
    else if (!last || place.x !== last.x || place.y !== last.y) last = { ...place, frames: now.frames };
    else if (now.frames >= last.frames + 2) at = place;
    if (!at) await phone.page.waitForTimeout(100);
  }
  if (!at) await shoot(phone, `${step.replaceAll(" ", "-")}-no-${name.replaceAll(" ", "-")}`);
  assert.ok(at, `${step}: no ${name} on screen`);
  const cdp = await phone.context.newCDPSession(phone.page);
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: at.x, y: at.y, id: 2 }] });
  // A finger's tap lasts about a tenth of a second: long enough to span a frame of a slow page.
  await phone.page.waitForTimeout(120);
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await cdp.detach();
}

async function shoot(phone, name) {
  const path = join(artefacts, `${name}.png`);
  const picture = await phone.page.screenshot({ path });
  return picture.toString("base64");
}

// The centre of the agent's blue (#0072B2, lit and shaded: hue near 201 degrees, strongly
// coloured) in a screenshot, in screen pixels from the top-left; decoded by the lab page's browser.
async function agentBlue(lab, base64) {
  return lab.evaluate(async (data) => {
    const picture = new Image();
    picture.src = `data:image/png;base64,${data}`;
    await picture.decode();
    const canvas = new OffscreenCanvas(picture.width, picture.height);
    const context = canvas.getContext("2d");
    context.drawImage(picture, 0, 0);
    const pixels = context.getImageData(0, 0, picture.width, picture.height).data;
    let count = 0, sumX = 0, sumY = 0;
    for (let i = 0; i < pixels.length; i += 4) {
      const r = pixels[i] / 255, g = pixels[i + 1] / 255, b = pixels[i + 2] / 255;
      const max = Math.max(r, g, b), min = Math.min(r, g, b);
      if (max !== b || max < 0.3 || (max - min) / max < 0.55) continue;
      const hue = 60 * (4 + (r - g) / (max - min));
      if (hue < 190 || hue > 215) continue;
      count++;
      sumX += (i / 4) % picture.width;
      sumY += Math.floor(i / 4 / picture.width);
    }
    return { count, x: count ? sumX / count : NaN, y: count ? sumY / count : NaN };
  }, base64);
}

async function swipeAndSee(phone, lab, name, dx, dy) {
  const before = await state(phone.page);
  const blueBefore = await agentBlue(lab, await shoot(phone, `${name}-before`));
  await swipe(phone, dx, dy);
  const after = await waitForStep(phone, before.agent);
  const blueAfter = await agentBlue(lab, await shoot(phone, `${name}-after`));
  assert.ok(blueBefore.count > 50 && blueAfter.count > 50, `${step}: the agent's blue is not on the screen`);
  log(`${name}: ${before.agent.node} (${before.agent.x}, ${before.agent.z}) -> ${after.node} (${after.x}, ${after.z}); ` +
      `blue at (${blueBefore.x.toFixed(0)}, ${blueBefore.y.toFixed(0)}) -> (${blueAfter.x.toFixed(0)}, ${blueAfter.y.toFixed(0)})`);
  return { before: before.agent, after, blueBefore, blueAfter };
}

async function assertPageStill(page) {
  const view = await page.evaluate(() => ({ x: window.scrollX, y: window.scrollY, scale: window.visualViewport.scale }));
  assert.deepEqual(view, { x: 0, y: 0, scale: 1 }, `${step}: the page scrolled or zoomed`);
}

async function firstFrameFigure(browser, url, phoneProfile) {
  const phone = await newPhone(browser, { serviceWorkers: "block" });
  if (phoneProfile) {
    const cdp = await phone.context.newCDPSession(phone.page);
    await cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
    await cdp.send("Network.enable");
    await cdp.send("Network.emulateNetworkConditions", kSlowNetwork);
  }
  // When the first chapter's music, made from its score fetched after the first frame, starts.
  await phone.page.addInitScript(() => {
    const write = console.log;
    console.log = (...parts) => {
      if (String(parts[0]).includes("the music plays music/chapter1")) window.sidestepMusicMs = performance.now();
      write(...parts);
    };
  });
  await phone.page.goto(url);
  await phone.page.waitForFunction(() => window.sidestepFirstFrameMs > 0, null, { timeout: 60000 });
  const ms = await phone.page.evaluate(() => window.sidestepFirstFrameMs);
  log(`first frame${phoneProfile ? " (phone)" : ""} at ${Math.round(ms)} ms; start-up ${await phone.page.evaluate(() => window.sidestep.startup)}`);
  await phone.page.waitForFunction(() => window.sidestepMusicMs > 0, null, { timeout: 60000 });
  const music = (await phone.page.evaluate(() => window.sidestepMusicMs)) - ms;
  log(`music ${Math.round(music)} ms after the first frame${phoneProfile ? " (phone)" : ""}`);
  musicAfterFirstFrame.push({ phoneProfile, ms: music });
  await phone.context.close();
  return ms;
}
const musicAfterFirstFrame = [];

async function main() {
  const browser = await launchChromium();
  const lab = await (await browser.newContext()).newPage();
  const figures = {};

  step = "first-frame figures";
  const gzipServer = await startGzipServer();
  const gzipUrl = `http://127.0.0.1:${gzipServer.address().port}/`;
  figures.firstFrameFreshBrowserMs = await firstFrameFigure(browser, gzipUrl, false);
  figures.firstFrameMs = await firstFrameFigure(browser, gzipUrl, false);
  // One phone run varies by a tenth of a second or more with the machine's load: the figure is the
  // median of three.
  const phoneRuns = [];
  for (let run = 0; run < 3; run++) phoneRuns.push(await firstFrameFigure(browser, gzipUrl, true));
  figures.firstFramePhoneRunsMs = phoneRuns;
  figures.firstFramePhoneMs = [...phoneRuns].sort((a, b) => a - b)[1];
  const phoneMusic = musicAfterFirstFrame.filter((run) => run.phoneProfile).map((run) => run.ms);
  figures.musicAfterFirstFramePhoneMs = [...phoneMusic].sort((a, b) => a - b)[1];
  gzipServer.close();

  const port = 20000 + Math.floor(Math.random() * 20000);
  const url = `http://127.0.0.1:${port}/`;
  let server = await startPlainServer(site, port);

  step = "portrait swipe";
  const phone = await newPhone(browser);
  await openGame(phone, url, "menu");
  assert.equal(await phone.page.evaluate(() => document.getElementById("fill").style.width), "100%",
               `${step}: the loading bar never showed the whole payload arrived`);
  assert.ok(await phone.page.evaluate(() => getComputedStyle(document.getElementById("loader")).display === "none"),
            `${step}: the loading bar stayed over the game`);
  const portrait = await state(phone.page);
  // Every chapter's levels and the cut-scenes came after the first frame, in the background.
  await phone.page.waitForFunction(() => window.sidestep.state().scenesToCome === 0, null, { timeout: 15000 });
  assert.equal(portrait.width, 390 * 3, "the canvas is not at the device pixel ratio");
  assert.equal(portrait.height, 844 * 3, "the canvas is not at the device pixel ratio");
  const up = await swipeAndSee(phone, lab, "portrait-swipe-up", 0, -150);
  assert.ok(up.after.z > up.before.z && up.after.x === up.before.x, `${step}: a swipe up did not step up the board`);
  assert.ok(up.blueAfter.y < up.blueBefore.y - 20, `${step}: the agent's blue did not move up the screen`);
  await assertPageStill(phone.page);

  step = "sound";
  // The first touch started the sound; a hidden page silences it and keeps the game as it was.
  const sound = () => phone.page.evaluate(() => (window.sidestepAudioContexts || []).map((c) => c.state));
  await phone.page.waitForFunction(() => (window.sidestepAudioContexts || []).some((c) => c.state === "running"),
                                   null, { timeout: 5000 });
  assert.ok((await sound()).length > 0 && (await sound()).every((s) => s === "running"), `${step}: ${await sound()}`);
  // The chapter's music, a minute or more long, plays through the game's Web Audio voices.
  await phone.page.waitForFunction(() => (window.Module.sidestepAudio?.voices || [])
    .some((voice) => voice && voice.state === 1 && voice.buffer.duration > 30), null, { timeout: 10000 })
    .catch(() => assert.fail(`${step}: no music voice plays`));
  const setHidden = (hidden) => phone.page.evaluate((h) => {
    Object.defineProperty(document, "hidden", { configurable: true, get: () => h });
    Object.defineProperty(document, "visibilityState", { configurable: true, get: () => (h ? "hidden" : "visible") });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
  const beforeHiding = await state(phone.page);
  await setHidden(true);
  await phone.page.waitForFunction(() => window.sidestepAudioContexts.every((c) => c.state === "suspended"), null,
                                   { timeout: 5000 });
  await setHidden(false);
  await phone.page.waitForFunction(() => window.sidestepAudioContexts.every((c) => c.state === "running"), null,
                                   { timeout: 5000 });
  assert.deepEqual((await state(phone.page)).agent, beforeHiding.agent, `${step}: the game changed while hidden`);

  step = "landscape swipe";
  await phone.page.setViewportSize(kLandscape);
  await phone.page.waitForFunction(() => window.sidestep.state().width === 844 * 3, null, { timeout: 5000 });
  const down = await swipeAndSee(phone, lab, "landscape-swipe-down", 0, 120);
  assert.ok(down.after.z < down.before.z && down.after.x === down.before.x, `${step}: a swipe down did not step down`);
  assert.ok(down.blueAfter.y > down.blueBefore.y + 10, `${step}: the agent's blue did not move down the screen`);
  await assertPageStill(phone.page);

  step = "arrow key";
  await phone.page.evaluate(() => {
    window.arrowKeysTaken = [];
    window.addEventListener("keydown", (event) => window.arrowKeysTaken.push(event.defaultPrevented));
  });
  const beforeKey = await state(phone.page);
  await phone.page.keyboard.press("ArrowUp");
  const afterKey = await waitForStep(phone, beforeKey.agent);
  assert.ok(afterKey.z > beforeKey.agent.z, `${step}: the Up arrow did not step up`);
  assert.deepEqual(await phone.page.evaluate(() => window.arrowKeysTaken), [true], `${step}: the arrow key reached the page`);
  await assertPageStill(phone.page);

  step = "mouse drag";
  const beforeDrag = await state(phone.page);
  const view = phone.page.viewportSize();
  await phone.page.mouse.move(view.width / 2, view.height / 2);
  await phone.page.mouse.down();
  await phone.page.mouse.move(view.width / 2, view.height / 2 + 120, { steps: 6 });
  await phone.page.mouse.up();
  const afterDrag = await waitForStep(phone, beforeDrag.agent);
  assert.ok(afterDrag.z < beforeDrag.agent.z, `${step}: a mouse drag down did not step down`);

  step = "context loss";
  const beforeLoss = await state(phone.page);
  await phone.page.evaluate(() => {
    window.loseContext = document.getElementById("canvas").getContext("webgl2").getExtension("WEBGL_lose_context");
    window.loseContext.loseContext();
  });
  await phone.page.waitForFunction(() => window.sidestep.state().contextLost, null, { timeout: 5000 });
  await phone.page.evaluate(() => window.loseContext.restoreContext());
  await phone.page.waitForFunction(() => !window.sidestep.state().contextLost, null, { timeout: 5000 });
  const framesAtRestore = (await state(phone.page)).frames;
  await phone.page.waitForFunction((n) => window.sidestep.state().frames > n + 5, framesAtRestore, { timeout: 5000 });
  const afterLoss = await state(phone.page);
  assert.deepEqual(afterLoss.agent, beforeLoss.agent, `${step}: the game's state changed with the context`);
  const restored = await agentBlue(lab, await shoot(phone, "landscape-after-context-restore"));
  assert.ok(restored.count > 50, `${step}: nothing of the agent is drawn after the context came back`);

  step = "stored option after reload";
  await phone.page.setViewportSize(kPhone.viewport);
  await phone.page.evaluate(() => window.sidestep.setOption("SUPERSPEED", 1));
  await openGame(phone);
  assert.equal((await state(phone.page)).SUPERSPEED, 1, `${step}: the option was lost over a reload`);
  assert.ok(!phone.lines.some((line) => line.startsWith("Preferences:")), `${step}: the store complained`);

  step = "achievement after reload";
  // A player's build has no console: the statistic is stored as the game keeps it, and the main
  // page's Achievements button signs in and asks for what the statistics have earned.
  await phone.page.evaluate(() => window.sidestep.setOption("TotalTerminals", 5));
  await phone.page.reload();
  await phone.page.waitForFunction(() => window.sidestepFirstFrameMs > 0, null, { timeout: 30000 });
  await tapButton(phone, "Achievements");
  await phone.page.waitForFunction(() => window.sidestep.state().achievements.length > 0, null, { timeout: 8000 })
    .catch(() => {});
  assert.deepEqual((await state(phone.page)).achievements, ["Hacker"],
                   `${step}: five terminals did not earn Hacker: ${phone.lines.filter((l) => l.startsWith("GameServices")).join(" | ")}`);
  await openGame(phone);
  assert.deepEqual((await state(phone.page)).achievements, ["Hacker"], `${step}: the unlock was lost over a reload`);
  assert.equal((await state(phone.page)).SUPERSPEED, 1, `${step}: the preferences and the services mixed`);

  await phone.page.evaluate(() => navigator.serviceWorker.ready);
  await openGame(phone);  // now the service worker controls the page and has kept every file
  assert.ok(await phone.page.evaluate(() => navigator.serviceWorker.controller !== null), "no service worker");

  step = "offline reload";
  await server.stop();
  const served = server.requests.length;
  await openGame(phone);
  // The chapters' packs come from the service worker's copies too.
  await phone.page.waitForFunction(() => window.sidestep.state().scenesToCome === 0, null, { timeout: 15000 })
    .catch(() => assert.fail(`${step}: ${phone.lines.filter((l) => /later|fetch/.test(l)).join(" | ")}`));
  const offline = await swipeAndSee(phone, lab, "offline-swipe-up", 0, -150);
  assert.ok(offline.after.z > offline.before.z, `${step}: a swipe up did not step up the board`);
  assert.equal(server.requests.length, served, `${step}: the stopped server was asked for something`);
  assert.equal((await state(phone.page)).SUPERSPEED, 1, `${step}: the option was lost offline`);
  await phone.context.close();

  step = "throwing storage";
  server = await startPlainServer(site, port);
  const broken = await newPhone(browser, { serviceWorkers: "block" });
  await broken.context.addInitScript(() => {
    for (const name of ["getItem", "setItem", "removeItem", "key", "clear"]) {
      Storage.prototype[name] = () => { throw new DOMException("refused", "SecurityError"); };
    }
  });
  await openGame(broken, url);
  const throwing = await swipeAndSee(broken, lab, "throwing-storage-swipe-up", 0, -150);
  assert.ok(throwing.after.z > throwing.before.z, `${step}: a swipe up did not step up the board`);
  await broken.page.evaluate(() => window.sidestep.setOption("SUPERSPEED", 1));
  assert.equal((await state(broken.page)).SUPERSPEED, 1, `${step}: the option is not kept in memory`);
  assert.deepEqual(broken.warnings.filter((line) => line.startsWith("Preferences:")), [kStorageFailure],
                   `${step}: not exactly one line about the storage`);
  await broken.context.close();

  step = "pause window";
  const player = await newPhone(browser, { serviceWorkers: "block" });
  await openGame(player, url);
  assert.equal((await state(player.page)).level, "1_0", `${step}: the page did not start at the first level`);
  await shoot(player, "hud");
  assert.ok(!player.warnings.some((line) => line.startsWith("Translations")),
            `${step}: a label has no text: ${player.warnings.join(" / ")}`);
  await tapButton(player, "PauseButton");
  await player.page.waitForFunction(() => "ContinueButton" in window.sidestep.state().buttons, null, { timeout: 5000 });
  await shoot(player, "pause-window");
  await tapButton(player, "ContinueButton");
  await player.page.waitForFunction(() => !("ContinueButton" in window.sidestep.state().buttons), null, { timeout: 5000 });
  await waitUntilAgentReady(player);

  step = "next level";
  // A win shows the complete panel; its Next opens the next level behind the loading screen.
  for (const [index, key] of kFirstLevelWin.entries()) {
    await pressAndStep(player, key, index + 1 < kFirstLevelWin.length);
  }
  await player.page.waitForFunction(() => "NextButton" in window.sidestep.state().buttons, null, { timeout: 8000 });
  await shoot(player, "complete-panel");
  assert.equal((await state(player.page)).level, "1_0", `${step}: the won level did not wait for Next`);
  player.lines.length = 0;
  await tapButton(player, "NextButton");
  await player.page.waitForFunction(() => window.sidestep.state().level === "1_1", null, { timeout: 15000 });
  await waitUntilAgentReady(player);
  assert.ok(player.lines.some((line) => line.startsWith("Sidestep: 1_1 comes in after")),
            `${step}: the loading screen did not hold the level back`);
  const second = await state(player.page);
  log(`next level: won 1_0, tapped Next, now on ${second.level} with the agent on ${second.agent.node}`);
  const secondBlue = await agentBlue(lab, await shoot(player, "second-level"));
  assert.ok(secondBlue.count > 50, `${step}: the second level's agent is not drawn`);

  step = "caught and restart";
  // Up walks into the first guard's sight on 1_1 (data/levels/1_1.lose.json).
  await player.page.keyboard.press("ArrowUp");
  await player.page.waitForFunction(() => "RestartButton" in window.sidestep.state().buttons, null, { timeout: 15000 });
  await shoot(player, "caught-panel");
  player.lines.length = 0;
  await tapButton(player, "RestartButton");
  await waitUntilAgentReady(player);
  const again = await state(player.page);
  assert.equal(again.level, "1_1", `${step}: the restart left the level`);
  assert.equal(again.agent.node, second.agent.node, `${step}: the agent is not back on its start`);
  assert.ok(!("RestartButton" in again.buttons), `${step}: the caught panel stayed`);
  log(`caught on 1_1, tapped Restart: the agent is back on ${again.agent.node}`);

  step = "menu from a level";
  // The pause window's Menu leaves the level for the chapter page it was started from.
  await tapButton(player, "PauseButton");
  await tapButton(player, "MenuButton");
  await player.page.waitForFunction((menu) => window.sidestep.state().level === menu, kMenu, { timeout: 15000 });
  await player.page.waitForFunction(() => "Level 1_0" in window.sidestep.state().buttons, null, { timeout: 8000 });
  const back = await state(player.page);
  assert.ok("Level 1_1" in back.buttons, `${step}: the won level's follower is not open on the chapter page`);
  assert.ok(!("Play" in back.buttons), `${step}: the menu came back on its main page, not the chapter's`);
  // The page a menu opens on waits half a second, then fades in over two seconds of fixed steps.
  await player.page.waitForTimeout(3000);
  await shoot(player, "menu-chapter-page");
  log("menu from a level: the pause window's Menu came back to chapter 1's page, 1_1 open");
  await player.context.close();

  step = "no WebGL2";
  const old = await newPhone(browser, { serviceWorkers: "block" });
  await old.context.addInitScript(() => { delete window.WebGL2RenderingContext; });
  await old.page.goto(url);
  await old.page.waitForSelector("#message", { state: "visible", timeout: 10000 });
  assert.match(await old.page.textContent("#message"), /needs WebGL 2/, `${step}: no clear message`);
  assert.equal(await old.page.evaluate(() => window.sidestep), undefined, `${step}: the program started anyway`);
  await old.context.close();
  await server.stop();

  await browser.close();
  const gzipped = (names) => names.map((name) => gzipSync(readFileSync(join(site, name)), { level: 9 }).length)
    .reduce((a, b) => a + b, 0);
  // The first download is what the first frame waits for; the later packs and the music's scores
  // come after it.
  const payload = gzipped(["index.html", "sidestep.js", "sidestep.wasm", "sidestep.data", "sw.js"]);
  figures.gzipPayloadBytes = payload;
  const later = ["later", "music"].flatMap((folder) => readdirSync(join(site, folder)).map((name) => `${folder}/${name}`));
  figures.gzipAfterFirstFrameBytes = gzipped(later);
  writeFileSync(join(artefacts, "figures.json"), JSON.stringify(figures, null, 2) + "\n");
  log(`gzip payload ${payload} bytes (${(payload / 1024).toFixed(0)} KiB), then ${figures.gzipAfterFirstFrameBytes} bytes ` +
      `after the first frame; first frame ${figures.firstFrameFreshBrowserMs.toFixed(0)} ms ` +
      `in a fresh browser (SwiftShader's start included), ${figures.firstFrameMs.toFixed(0)} ms after it, ` +
      `${figures.firstFramePhoneMs.toFixed(0)} ms under the phone profile (median of three)`);
  assert.deepEqual(problems, [], "console errors");
}

main().then(() => log("passed"), (error) => {
  console.error(`web: FAILED at "${step}": ${error.message}`);
  for (const problem of problems) console.error(`  ${problem}`);
  process.exit(1);
});
