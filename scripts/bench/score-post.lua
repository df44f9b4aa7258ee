-- wrk script: score posts from 100,000 different players (each thread its own
-- quarter). The requests are made before the run: building one per request in
-- Lua would cap wrk itself below what the server answers.
local threads = 0
local requests = {}
local next = 0
local perThread = 25000

setup = function(thread)
    thread:set("index", threads)
    threads = threads + 1
end

init = function(args)
    math.randomseed(index + 1)
    for i = 1, perThread do
        local body = "table=useQuindle&idUser=bench-" .. (index * perThread + i) .. "&name=Runner" ..
                     "&avatar=Null&score=" .. math.random(1, 500000) .. "&country=DE&win=1&lose=0&fail=0"
        requests[i] = wrk.format("POST", "/PostScoreQuindle.php",
                                 {["Content-Type"] = "application/x-www-form-urlencoded"}, body)
    end
end

request = function()
    next = next % perThread + 1
    return requests[next]
end
