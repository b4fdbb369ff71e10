-- A minimal LÖVE program to time the game against: it opens its window, draws a frame (or as many
-- as the first argument says), shows each, and quits. `love benchmarks/love [FRAMES]`
function love.run()
  local frames = tonumber(love.arg.parseGameArguments(arg)[1]) or 1
  return function()
    for _ = 1, frames do
      love.event.pump()
      love.graphics.origin()
      love.graphics.clear(0.12, 0.13, 0.16)
      love.graphics.setColor(0.85, 0.55, 0.2)
      love.graphics.rectangle("fill", 170, 380, 200, 200)
      love.graphics.present()
    end
    return 0
  end
end
