// python3 -m http.server over the site folder, as a player would serve it: no special headers, no
// compression. The page tests read the GET lines it logs to see what the page fetched.
import { spawn } from "node:child_process";

export async function startPlainServer(site, port) {
  const server = spawn("python3", ["-m", "http.server", String(port), "--bind", "127.0.0.1", "--directory", site],
                       { stdio: ["ignore", "ignore", "pipe"] });
  const requests = [];
  server.stderr.on("data", (chunk) => requests.push(...chunk.toString().split("\n").filter((l) => l.includes("GET"))));
  for (let i = 0; i < 100; i++) {
    try {
      await fetch(`http://127.0.0.1:${port}/index.html`);
      return { server, requests, stop: () => new Promise((done) => { server.on("exit", done); server.kill(); }) };
    } catch {
      await new Promise((wait) => setTimeout(wait, 50));
    }
  }
  throw new Error("python3 -m http.server did not start");
}
