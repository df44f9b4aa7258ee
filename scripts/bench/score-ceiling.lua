-- wrk script: the same HTTP stack answering a fixed text, the ceiling the others are measured against.
wrk.method = "POST"
wrk.path = "/ceiling"
wrk.headers["Content-Type"] = "application/x-www-form-urlencoded"
wrk.body = "table=useQuindle&limit=30"
