-- wrk script: the country list the game asks for at every run.
wrk.method = "POST"
wrk.path = "/GetScoreCountryQuindle.php"
wrk.headers["Content-Type"] = "application/x-www-form-urlencoded"
wrk.body = "table=useQuindle&limit=30&country=DE"
