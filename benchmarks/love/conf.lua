-- The window of the LÖVE program we time the game against: the game's own size, unpaced.
function love.conf(t)
  t.window.title = "Sidestep's measure"
  t.window.width = 540
  t.window.height = 960
  t.window.vsync = 0
  t.window.resizable = false
end
