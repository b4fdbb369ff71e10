// Debian's Chromium as the page tests run it: headless, WebGL2 on SwiftShader, nothing of its own
// on the network; and a page of the game opened to its first frame with its console lines kept.
import { chromium } from "playwright-core";

export async function launchChromium(extraArgs = []) {
  return chromium.launch({
    executablePath: "/usr/bin/chromium",
    headless: true,
    args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--no-sandbox", "--disable-background-networking",
           "--disable-component-update", "--disable-sync", ...extraArgs],
  });
}

// A new page in the context, at the game's first frame: `lines` holds every console line, `problems`
// every console error and page error (a test fails on any).
export async function openGamePage(context, url) {
  const page = await context.newPage();
  const problems = [];
  const lines = [];
  page.on("console", (message) => {
    lines.push(message.text());
    if (message.type() === "error") problems.push(`console error: ${message.text()}`);
  });
  page.on("pageerror", (error) => problems.push(`page error: ${error.message}`));
  await page.goto(url);
  await page.waitForFunction(() => window.sidestepFirstFrameMs > 0, null, { timeout: 30000 });
  return { page, lines, problems };
}
