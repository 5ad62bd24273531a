// The game's one lit material. Light is worked out for each vertex, which suits flat low-poly faces and costs little
// on a software renderer; only the specular highlight and the sky's reflection are worked out for each pixel.
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;

uniform mat4 u_model;
uniform mat4 u_normalMatrix;
uniform mat4 u_viewProjection;
uniform mat4 u_shadowMatrix;
uniform vec3 u_sunDirection;  // towards the sun
uniform vec3 u_sunColor;
uniform vec3 u_ambientSky;
uniform vec3 u_ambientGround;
uniform vec4 _MainTex_ST;

out vec2 v_uv;
out vec4 v_color;
out vec3 v_ambient;
out vec3 v_sun;
out vec3 v_worldPosition;
out vec3 v_normal;
out vec4 v_shadowPosition;

void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    vec3 normal = normalize(mat3(u_normalMatrix) * a_normal);
    v_worldPosition = world.xyz;
    v_normal = normal;
    v_uv = a_uv * _MainTex_ST.xy + _MainTex_ST.zw;
    v_color = a_color;

#if defined(LIGHTING_UNLIT)
    v_ambient = vec3(1.0);
    v_sun = vec3(0.0);
#else
    float facing = dot(normal, u_sunDirection);
#if defined(LIGHTING_VERTEXLIT)
    float diffuse = max(facing, 0.0);
#else
    // Light wraps a little past the terminator, which keeps faces turned away from reading as flat black.
    float diffuse = clamp((facing + 0.15) / 1.15, 0.0, 1.0);
#endif
    v_ambient = mix(u_ambientGround, u_ambientSky, normal.y * 0.5 + 0.5);
    v_sun = u_sunColor * diffuse;
#endif
    // Pushed a little along the normal, so that surfaces do not shadow themselves.
    v_shadowPosition = u_shadowMatrix * vec4(world.xyz + normal * 0.04, 1.0);
    gl_Position = u_viewProjection * world;
}
