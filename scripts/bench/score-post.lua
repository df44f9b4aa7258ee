-- wrk script: score posts from many different players (a new device id per request).
local counter = 0
request = function()
    counter = counter + 1
    local body = "table=useQuindle&idUser=bench-" .. math.random(1, 100000) .. "&name=Runner" ..
                 "&avatar=Null&score=" .. math.random(1, 500000) .. "&country=DE&win=1&lose=0&fail=0"
    return wrk.format("POST", "/PostScoreQuindle.php", {["Content-Type"] = "application/x-www-form-urlencoded"}, body)
end
