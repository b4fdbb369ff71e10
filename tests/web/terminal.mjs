// The terminal's panel on a phone as a player meets it: Debian's Chromium, headless, in a phone's
// touch viewport, opens chapter 4's terminal level (4_6) straight from the page, walks the agent
// onto the terminal with taps on the direction pad (a phone's controls), reads the numbers to match
// through the developer console (once the developer options are on, which F1 needs in a player's
// build), taps the keypad's keys that show them in order, and sees the panel close with both
// cameras broken. Screenshots of the open panel and of the solved one land in the artefact folder; any
// console error fails the run.
//
//   node tests/web/terminal.mjs SITE_FOLDER ARTEFACT_FOLDER
import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import assert from "node:assert/strict";
import { launchChromium, openGamePage } from "./browser.mjs";
import { startPlainServer } from "./plain-server.mjs";

const [site, artefacts] = process.argv.slice(2);
if (!site || !artefacts) {
  console.error("usage: node terminal.mjs SITE_FOLDER ARTEFACT_FOLDER");
  process.exit(2);
}
mkdirSync(artefacts, { recursive: true });

const kLevel = "4_6";
// The way from the agent's node to the terminal's, by the direction pad's buttons: two steps
// right, one up.
const kWayToTerminal = ["PadRight", "PadRight", "PadUp"];
const kPhone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };

function log(text) {
  console.log(`web terminal: ${text}`);
}

const pageState = (page) => page.evaluate(() => window.sidestep.state());

async function until(page, test, what, seconds = 15) {
  const deadline = Date.now() + seconds * 1000;
  while (Date.now() < deadline) {
    const now = await pageState(page);
    if (test(now)) return now;
    await page.waitForTimeout(100);
  }
  throw new Error(`${what}: not within ${seconds} s; the page: ${JSON.stringify(await pageState(page))}`);
}

// The agent stands still and waits for the player's move.
const agentWaits = (now) => now.level === kLevel && now.agent && !now.agent.moving && !now.agent.turnDone;

// Waits until the game has drawn `count` more frames.
async function frames(page, count) {
  const before = (await pageState(page)).frames;
  await page.waitForFunction(([from, more]) => window.sidestep.state().frames >= from + more, [before, count]);
}

// One key of the keyboard, and a frame for the game to see it; a capital's Shift is held a frame on either
// side of it, so that two capitals in a row are both seen shifted.
async function pressKey(page, code, shifted = false) {
  if (shifted) {
    await page.keyboard.down("Shift");
    await frames(page, 1);
  }
  await page.keyboard.press(code);
  await frames(page, 1);
  if (shifted) {
    await page.keyboard.up("Shift");
    await frames(page, 1);
  }
}

// A console line typed key by key and entered, as a developer types it.
async function enterInConsole(page, line) {
  for (const c of line) {
    if (c === " ") await pressKey(page, "Space");
    else if (c === ".") await pressKey(page, "Period");
    else if (c >= "0" && c <= "9") await pressKey(page, `Digit${c}`);
    else await pressKey(page, `Key${c.toUpperCase()}`, c >= "A" && c <= "Z");
  }
  await pressKey(page, "Enter");
}

// A finger on the point for a tenth of a second, through the DevTools protocol's touch input: a
// tap shorter than a frame of the slow page would be missed.
async function fingerTap(cdp, page, at) {
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: at.x, y: at.y, id: 1 }] });
  await page.waitForTimeout(100);
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
}

// The value the console's "get" logged for the field, parsed from its JSON.
async function consoleValue(lines, field) {
  const prefix = `console: ${field} = `;
  for (let i = 0; i < 50; i++) {
    const line = lines.find((text) => text.startsWith(prefix));
    if (line) return JSON.parse(line.slice(prefix.length));
    await new Promise((wait) => setTimeout(wait, 100));
  }
  throw new Error(`the console never logged ${field}: ${lines.filter((l) => l.startsWith("console")).join(" | ")}`);
}

const port = 8900 + Math.floor(Math.random() * 200);
const { server } = await startPlainServer(site, port);
const browser = await launchChromium();
let failed = false;
try {
  const context = await browser.newContext(kPhone);
  const { page, lines, problems } = await openGamePage(context, `http://127.0.0.1:${port}/index.html`);
  const cdp = await context.newCDPSession(page);
  await page.evaluate((level) => window.sidestep.loadScene(level), kLevel);
  await until(page, (now) => agentWaits(now) && lines.includes("PLAY LEVEL"), `${kLevel} never gave the agent its turn`);

  for (const pad of kWayToTerminal) {
    const before = await pageState(page);
    assert.ok(before.buttons[pad], `the direction pad has no ${pad}`);
    await fingerTap(cdp, page, before.buttons[pad]);
    if (pad !== kWayToTerminal.at(-1))
      await until(page, (now) => agentWaits(now) && now.agent.node !== before.agent.node, `the step ${pad}`);
  }
  const open = await until(page, (now) => now.buttons.Key1 !== undefined, "the terminal's panel never opened");
  await page.waitForTimeout(400);  // the panel's fade-in
  await page.screenshot({ path: join(artefacts, "terminal-open-390x844.png") });
  log(`the panel opened on ${open.agent.node}`);

  // The page is a player's build: F1 opens nothing until "Developer options" is turned on (the
  // settings' tick box stores it; the page's hook stores it the same way).
  await pressKey(page, "F1");
  await page.waitForTimeout(300);
  assert.ok(!lines.some((line) => line.startsWith("console")), "F1 opened the console with the developer options off");
  await page.evaluate(() => window.sidestep.setOption("DeveloperOptions", 1));

  // The developer console reads the numbers: the targets in order, and each key's number.
  await pressKey(page, "F1");
  await enterInConsole(page, "select TerminalPanel");
  await enterInConsole(page, "get QuestButtonPC.mainNumbers");
  await enterInConsole(page, "get QuestButtonPC.selectableNumbers");
  await pressKey(page, "F1");
  const targets = await consoleValue(lines, "QuestButtonPC.mainNumbers");
  const keys = await consoleValue(lines, "QuestButtonPC.selectableNumbers");
  log(`targets ${targets.join(" ")}; keys ${keys.join(" ")}`);

  // Each target tapped on the key that shows it, a finger's tap on the key's centre.
  for (const target of targets) {
    const name = `Key${keys.indexOf(target) + 1}`;
    assert.ok(keys.includes(target), `no key shows ${target}`);
    const at = (await pageState(page)).buttons[name];
    assert.ok(at, `${name} is not on the screen`);
    await fingerTap(cdp, page, at);
    await page.waitForTimeout(300);
  }
  await page.screenshot({ path: join(artefacts, "terminal-solved-390x844.png") });

  // A second later the panel closes, and the agent has its turn again with the cameras broken.
  await until(page, (now) => now.buttons.Key1 === undefined && agentWaits(now), "the solved panel never closed");
  for (const camera of ["SecurityCamera1", "SecurityCamera2"]) {
    await pressKey(page, "F1");
    await enterInConsole(page, `select ${camera}`);
    await enterInConsole(page, "get EnemyCamera.canRotate");
    await pressKey(page, "F1");
    assert.equal(await consoleValue(lines, "EnemyCamera.canRotate"), false, `${camera} still turns`);
    lines.splice(0, lines.length, ...lines.filter((line) => !line.startsWith("console: EnemyCamera.canRotate")));
  }
  log("solved by taps; the panel closed and both cameras are broken");
  assert.deepEqual(problems, [], problems.join("\n"));
  writeFileSync(join(artefacts, "terminal.log"), lines.join("\n") + "\n");
} catch (error) {
  failed = true;
  for (const open of browser.contexts().flatMap((context) => context.pages()))
    await open.screenshot({ path: join(artefacts, "terminal-failure.png") });
  console.error(`web terminal: ${error.message}`);
} finally {
  await browser.close();
  server.kill();
}
process.exit(failed ? 1 : 0);
